/*
 * Shows short-lived texts over the battlefield with pooled objects and a single canvas. The
 * spawner takes a text from its pool, places it and appends it to `shown`, and the canvas draws
 * that list anew from the age of its entries. Because the list is in order of age and the texts
 * live equally long, the spawner can drop the faded ones from the front. The pools must be listed
 * with the pool manager before the first text is asked for.
 */
#include "battle/hud/floating_text.h"

#include "core/pools/object_pool_manager.h"
#include "core/stats/status_effect_icon_library.h"
#include "engine/draw/sprite.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "widgets/kit.h"

namespace orsk {

namespace {

/// Over the health bars and under the rest of the interface.
constexpr int CanvasOrder = PinnedCanvas::DefaultOrder / 2;
constexpr Vec2 Lift{0, 100};
constexpr float IconSize = 32;
constexpr float IconGap = 2;
/// More would be unreadable. Past it the oldest give way early, which also keeps the pools from growing in a crowd.
constexpr int MostShown = 300;

constexpr float PopSeconds = 0.2f;
constexpr float DriftSeconds = 1;
constexpr float SwellSeconds = 0.3f;

Color DamageColor(StatusEffectType type, bool isCritical) {
    using enum StatusEffectType;
    // Elemental damage stays white even when critical, as it is told apart by its icon.
    const bool isElemental = type == Electric || type == Burn || type == Freeze || type == Weak;
    return isCritical && !isElemental ? Color::Hex(0xFFEB04) : Color::White;
}

class FloatingTextCanvas final : public Canvas {
public:
    FloatingTextCanvas() : Canvas(CanvasOrder) { SetPassesTaps(true); }

private:
    void Draw(DrawList& list) const override {
        const Affine toPixels = list.transform * Affine::Place(-Position().XY());
        for (const FloatingText* text : FloatingTextSpawner::Instance()->Shown()) {
            // Set again for each text, because `FloatingText::Draw` multiplies its own placement
            // into it.
            list.transform = toPixels;
            text->Draw(list, lines);
        }
    }

    // Working room reused from text to text. It is mutable because `Draw` is const.
    mutable TextLayout lines;
};

} // namespace

void FloatingText::Setup(std::string_view content, Color textColor, StatusEffectType type) {
    text = content;
    color = textColor;
    icon = StatusEffectIconLibrary::Get().GetIcon(type);
    sway = CosmeticRandom().Range(-100.f, 100.f);
}

// 0.2 seconds of popping and 1 of drifting: gone at an age of 1.2 seconds, just when the alpha
// reaches 0.
bool FloatingText::HasFaded() const { return Age() >= PopSeconds + DriftSeconds; }

void FloatingText::Draw(DrawList& list, TextLayout& lines) const {
    // Stays 0 during the pop, so the text neither moves nor fades until that is over.
    const float drifted = Max(Age() - PopSeconds, 0);
    // Rises to 1 and falls back once: 0.3 seconds into the drift it is 1, at 0.6 it is 0, and the
    // `Min` holds it there.
    const float swell = PingPong(Min(drifted / SwellSeconds, 2), 1);
    // The pop shrinks from 1.2 to 1. It is unclamped so that the overshoot of `OutBack` can dip
    // below 1 before settling. The swell then adds up to about 0.3 on top.
    const float scale =
        LerpUnclamped(1.2f, 1, Eased(Ease::OutBack, Age() / PopSeconds)) + 0.3f * Eased(Ease::OutBack, swell);
    // Quick at first, then slow: halfway through the drift it has covered 0.875 of the way, about
    // 44 of the 50 units up. The fade is the reverse, with an alpha still at 0.75 by then.
    const Vec2 place = start + Vec2{sway, 50} * Eased(Ease::OutCubic, drifted / DriftSeconds);
    list.transform = list.transform * Affine::Place(place, 0, {scale, scale});
    list.tint.a = 1 - Eased(Ease::InQuad, drifted / DriftSeconds);

    const Theme& theme = Theme::Get();
    lines.Set(text, {.size = theme.Of(style).size, .wrap = false}, {});
    if (icon) {
        // Icon and text are centred as a pair. With a text 60 wide, the icon sits around -31 and
        // the text around 17, so together they span -47 to 47 with the gap of 2 between them.
        list.AddSprite(Rect::Around({-(lines.Size().x + IconGap) / 2, 0}, {IconSize, IconSize}), *icon);
    }
    list.AddText({icon ? (IconSize + IconGap) / 2 : 0, 0}, lines,
                 {.color = color, .outlineColor = theme.outline, .outline = 0.14f});
}

void FloatingTextSpawner::ShowFloatingText(Vec3 worldPosition, float amount, StatusEffectType type, bool isCritical) {
    if (FloatingText* text = Spawn(poolKey, worldPosition)) {
        text->Setup(Format(isCritical ? "{0:F0}!" : "{0:F0}", amount), DamageColor(type, isCritical), type);
    }
}

void FloatingTextSpawner::ShowFloatingTextWithText(Vec3 worldPosition, std::string_view inputText, Color inputColor) {
    if (FloatingText* text = Spawn(statusEffectPoolKey, worldPosition)) {
        text->Setup(inputText, inputColor, StatusEffectType::None);
    }
}

void FloatingTextSpawner::Update() {
    // The search stops at the first text that has not faded, which is enough because the oldest
    // come first.
    DespawnOldest(static_cast<int>(std::ranges::find_if_not(shown, &FloatingText::HasFaded) - shown.begin()));
}

FloatingText* FloatingTextSpawner::Spawn(std::string_view key, Vec3 worldPosition) {
    if (Count(shown) >= MostShown) {
        // Makes room for the new one as well: with 300 shown, one goes and 299 stay.
        DespawnOldest(Count(shown) - MostShown + 1);
    }
    // A pool that cannot be had has said so; the hit goes on without its number.
    Object* taken = ObjectPoolManager::Instance()->GetObject(key, {});
    if (!taken) {
        return nullptr;
    }
    if (taken->Parent() != &object) {
        taken->SetParent(&object, Keep::Local);
    }
    // Appending keeps the list in order of age, which `Update` and `DespawnOldest` rely on.
    FloatingText& floating = *shown.emplace_back(taken->Get<FloatingText>());
    floating.start = Canvas::FromWorld(worldPosition) + Lift;
    return &floating;
}

void FloatingTextSpawner::DespawnOldest(int count) {
    // The entries are erased together after the loop, so the indices hold while it runs. The count
    // must not exceed the size of the list.
    for (int i = 0; i < count; ++i) {
        shown[i]->Get<Poolable>()->ReturnToPool();
    }
    shown.erase(shown.begin(), shown.begin() + count);
}

void BuildDamageText(Object& root) { root.Add<FloatingText>(TextStyle::Body); }

void BuildStatusText(Object& root) { root.Add<FloatingText>(TextStyle::Small); }

void BuildFloatingTexts() {
    const auto& spawner = NewObject("FloatingTexts").Add<FloatingTextSpawner>();
    NewObject("FloatingTextCanvas").Add<FloatingTextCanvas>();
    for (const std::string& key : {spawner.poolKey, spawner.statusEffectPoolKey}) {
        // The key also names the template, so it has to match a name given in `RegisterHudAssets`.
        // Each pool may hold the full number, since the texts shown can all be of one kind.
        ObjectPoolManager::Instance()->poolItems.push_back(
            {.poolKey = key, .prefab = Assets::Get<Template>(key), .maxSize = MostShown});
    }
}

} // namespace orsk
