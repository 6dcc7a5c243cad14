#include "menu/upgrades/showcase.h"

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

constexpr float FrameWidth = 620;
constexpr float BurstSeconds = 0.7f;
constexpr int BurstStars = 18;

Image& AddLight(Object& showcase) {
    Group& window = AddGroup(showcase, "Window").Cover(16).Clipping();
    return AddTurningLight(window, "rays").Sized(1000).CenteredAt(Anchor::Center, {0, 20});
}

} // namespace

Image& AddTurningLight(Object& parent, Picture picture) {
    Image& light = AddImage(parent, "Light", picture.sprite);
    Tween::Turn(light, {0, 0, -360}, 40).Eased(Ease::Linear).Loops(Tween::Forever).RealTime();
    return light;
}

void Sparkle(Object& source, Color color, float reach) {
    Group& burst = AddGroup(source, "Sparkle").CenteredAt(Anchor::Center).PassingTaps();
    const Tween show = Tween::Sequence(burst.object).RealTime();
    for (const char* sprite : {"glow", "ring"}) {
        Image& wave = AddIcon(burst, "Wave", sprite, reach * 2).CenteredAt(Anchor::Center).Colored(color);
        show.At(0, Tween::Scale(wave, 1, BurstSeconds * 0.7f).From(0.2f).Eased(Ease::OutCubic))
            .With(WidgetTween::Fade(wave, 0, BurstSeconds * 0.7f));
    }
    RandomStream& random = CosmeticRandom();
    for (int i = 0; i < BurstStars; ++i) {
        const float angle = (float(i) + random.Value()) * 2 * Pi / BurstStars;
        const Vec2 end = Vec2{std::cos(angle), std::sin(angle)} * reach * random.Range(0.6f, 1.15f);
        Image& star = AddIcon(burst, "Star", "twinkle", reach * random.Range(0.14f, 0.3f)).CenteredAt(Anchor::Center);
        star.SetColor(i % 2 == 0 ? color : Color::White);
        show.At(0, WidgetTween::Slide(star, end, BurstSeconds).Eased(Ease::OutCubic))
            .With(Tween::Scale(star, 0, BurstSeconds).Eased(Ease::InCubic));
    }
    show.OnComplete([&burst] { burst.object.Destroy(); });
}

Showcase::Showcase()
    : light(AddLight(object)), picture(AddImage(object, "Picture").Cover({30, 84, 30, 104})),
      levelText(AddLabel(object, "Level", {}, TextStyle::Title).At(Anchor::Bottom, {0, 26})),
      rarityChip(AddChip(object, "Rarity", {}).At(Anchor::TopLeft, {32, -34})),
      power(AddIconValue(object, "Power", "stat_power").At(Anchor::TopRight, {-36, -26})),
      cheer(AddLabel(object, "Cheer", {}, TextStyle::Title).FontSize(88).CenteredAt(Anchor::Center).Inactive()) {
    cheer.SetColor(Theme::Get().Of(TextStyle::Heading).color);
    Sized(FrameWidth, Fit).FillHeight();
}

void Showcase::Show(Picture sprite, Picture backdrop, RarityType rarity) {
    SetRarity(rarity);
    picture.SetSprite(sprite.sprite).SetGrey(false);
    light.SetSprite(backdrop.sprite ? backdrop.sprite : Picture("rays").sprite);
    light.SetColor((backdrop.sprite ? Color::White : frameColor).WithAlpha(0.55f));
    rarityChip.SetFill(frameColor).label.SetText(ToText(rarity));
}

void Showcase::SetPower(std::optional<float> value) {
    power.SetActive(value.has_value());
    power.label.SetText("{0:F0}", value.value_or(0));
}

void Showcase::Celebrate(std::string_view word, std::string_view sound) {
    Audio::Play(sound);
    Sparkle(object, Theme::Get().trim, FrameWidth * 0.55f);
    for (Widget* widget : std::initializer_list<Widget*>{&picture, &levelText, &power}) {
        Bump(*widget);
    }
    Tween::KillAll(cheer.object);
    cheer.object.SetAsLastSibling();
    cheer.SetText(word).SetActive(true);
    cheer.SetOpacity(1);
    cheer.SetOffset({0, -60});
    Tween::Sequence(cheer.object)
        .Then(Tween::Scale(cheer, 1, 0.3f).From(0.3f).Eased(Ease::OutBack))
        .With(WidgetTween::Slide(cheer, {0, 90}, 1))
        .At(0.75f, WidgetTween::Fade(cheer, 0, 0.25f))
        .OnComplete([this] { cheer.SetActive(false); });
}

} // namespace orsk
