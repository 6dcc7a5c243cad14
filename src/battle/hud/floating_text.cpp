#include "battle/hud/floating_text.h"

#include "core/pools/object_pool_manager.h"
#include "core/stats/status_effect_icon_library.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "widgets/kit.h"

namespace orsk {

namespace {

constexpr const char* DamagePool = "FloatingText";
constexpr const char* StatusPool = "StatusText";

/// Over the health bars and under the rest of the interface.
constexpr int CanvasOrder = PinnedCanvas::DefaultOrder / 2;
constexpr Vec2 Lift{0, 100};

constexpr float PopSeconds = 0.2f;
constexpr float DriftSeconds = 1;
constexpr float SwellSeconds = 0.3f;

Color DamageColor(StatusEffectType type, bool isCritical) {
    using enum StatusEffectType;
    const bool isElemental = type == Electric || type == Burn || type == Freeze || type == Weak;
    return isCritical && !isElemental ? Color::Hex(0xFFEB04) : Color::White;
}

void BuildText(Object& root, TextStyle style) {
    Group& group = root.Add<Group>().Row(2).CenteredAt(Anchor::Center);
    FloatingText& floating = root.Add<FloatingText>();
    floating.group = group;
    floating.iconImage = AddIcon(group, "Icon", {}, 32);
    floating.text = AddLabel(group, "Text", {}, style);
    floating.text->paint.outline = 0.14f;
}

} // namespace

void FloatingText::Setup(std::string_view content, Color color, StatusEffectType type) {
    text->SetText(content).SetColor(color);
    const Sprite* icon = StatusEffectIconLibrary::Get().GetIcon(type);
    iconImage->SetSprite(icon).SetActive(icon);
    sway = CosmeticRandom().Range(-100.f, 100.f);
    Animate();
}

void FloatingText::Update() {
    age += Time::Delta();
    if (age < PopSeconds + DriftSeconds) {
        Animate();
    } else {
        Get<Poolable>()->ReturnToPool();
    }
}

void FloatingText::Animate() {
    const float drifted = Max(age - PopSeconds, 0);
    const float swell = PingPong(Min(drifted / SwellSeconds, 2), 1);
    object.SetLocalScale(LerpUnclamped(1.2f, 1, Eased(Ease::OutBack, age / PopSeconds)) +
                         0.3f * Eased(Ease::OutBack, swell));
    group->SetOffset(start + Vec2{sway, 50} * Eased(Ease::OutCubic, drifted / DriftSeconds));
    group->SetOpacity(1 - Eased(Ease::InQuad, drifted / DriftSeconds));
}

void FloatingTextSpawner::ShowFloatingText(Vec3 worldPosition, float amount, StatusEffectType type, bool isCritical) {
    Spawn(DamagePool, worldPosition)
        .Setup(Format(isCritical ? "{0:F0}!" : "{0:F0}", amount), DamageColor(type, isCritical), type);
}

void FloatingTextSpawner::ShowFloatingTextWithText(Vec3 worldPosition, std::string_view inputText, Color inputColor) {
    Spawn(StatusPool, worldPosition).Setup(inputText, inputColor, StatusEffectType::None);
}

FloatingText& FloatingTextSpawner::Spawn(std::string_view poolKey, Vec3 worldPosition) {
    Object& taken = *ObjectPoolManager::Instance()->GetObject(poolKey, {});
    if (taken.Parent() != &object) {
        taken.SetParent(&object, Keep::Local);
    }
    FloatingText& floating = *taken.Get<FloatingText>();
    floating.start = Canvas::FromWorld(worldPosition) + Lift - Position().XY();
    return floating;
}

void FloatingTextSpawner::DespawnAllFloatingTexts() {
    for (Poolable& shown : object.GetAllInChildren<Poolable>()) {
        shown.ReturnToPool();
    }
}

void BuildDamageText(Object& root) { BuildText(root, TextStyle::Body); }

void BuildStatusText(Object& root) { BuildText(root, TextStyle::Small); }

void BuildFloatingTexts() {
    NewCanvas("FloatingTexts", CanvasOrder).PassingTaps().object.Add<FloatingTextSpawner>();
    for (const char* key : {DamagePool, StatusPool}) {
        ObjectPoolManager::Instance()->poolItems.push_back(
            {.poolKey = key, .prefab = Assets::Get<Template>(key), .maxSize = 400});
    }
}

} // namespace orsk
