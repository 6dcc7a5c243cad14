/*
 * Draws the large picture with its light, rarity, level and power, and plays the burst after an
 * upgrade. Show sets the picture and colours, SetPower shows or hides the power, and Celebrate
 * animates over whatever they last drew. The word of the burst is hidden between runs.
 */
#include "menu/upgrades/showcase.h"

#include "engine/audio/audio.h"
#include "widgets/kit.h"
#include "widgets/rewards/present.h"

namespace orsk {
namespace {

constexpr float FrameWidth = 620;

Image& AddLight(Object& showcase) {
    Group& window = AddGroup(showcase, "Window").Cover(16).Clipping();
    return AddTurningRays(window, 1000, Color::White).CenteredAt(Anchor::Center, {0, 20});
}

} // namespace

Showcase::Showcase()
    : light(AddLight(object)), picture(AddImage(object, "Picture").Cover({30, 84, 30, 104})),
      levelText(AddLabel(object, "Level", {}, TextStyle::Title).At(Anchor::Bottom, {0, 26})),
      rarityChip(AddChip(object, "Rarity", {}).At(Anchor::TopLeft, {32, -34})),
      power(AddIconValue(object, "Power", "stat_power").At(Anchor::TopRight, {-36, -26})),
      cheer(AddLabel(object, "Cheer", {}, TextStyle::Title).FontSize(88).CenteredAt(Anchor::Center).Inactive()) {
    cheer.SetColor(Theme::Get().Of(TextStyle::Heading).color);
    Sized(FrameWidth, Fit).FillHeight();
    // A picture to look at, not a button: a tap on it neither sinks nor clicks.
    SetEnabled(false);
}

void Showcase::Show(Picture sprite, Picture backdrop, RarityType rarity) {
    // This comes first because frameColor is read below for the light and the chip.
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
    Sparkle(object, FrameWidth * 0.55f, Theme::Get().trim);
    for (Widget* widget : std::initializer_list<Widget*>{&picture, &levelText, &power}) {
        Bump(*widget);
    }
    // Without this, a second upgrade within the second would have its word faded and hidden by the
    // first run.
    Tween::KillAll(cheer.object);
    cheer.object.SetAsLastSibling();
    cheer.SetText(word).SetActive(true);
    // A finished run leaves the word at opacity 0.
    cheer.SetOpacity(1);
    cheer.SetOffset({0, -60});
    // The slide lasts 1 second, and the fade starts at 0.75 and takes 0.25, so both end together
    // and only then is the word hidden.
    Tween::Sequence(cheer.object)
        .Then(Tween::Scale(cheer, 1, 0.3f).From(0.3f).Eased(Ease::OutBack))
        .With(WidgetTween::Slide(cheer, {0, 90}, 1))
        .At(0.75f, WidgetTween::Fade(cheer, 0, 0.25f))
        .OnComplete([this] { cheer.SetActive(false); });
}

} // namespace orsk
