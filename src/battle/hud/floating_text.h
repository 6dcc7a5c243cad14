#pragma once

#include "core/pools/object_pool.h"
#include "core/stats/status_effect_type.h"
#include "engine/math/color.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Image;
class Label;
class Widget;

/// A number or a word that pops up, drifts away and fades. There is one for each hit, so it moves without tweens.
class FloatingText final : public Component, public IPoolable {
public:
    Ref<Widget> group;
    Ref<Label> text;
    Ref<Image> iconImage;
    /// Its offset as it appears.
    Vec2 start;

    void Setup(std::string_view content, Color color, StatusEffectType type);

    void OnGetFromPool() override { age = 0; }
    void OnReturnToPool() override {}

private:
    void Update() override;
    void Animate();

    float sway = 0;
    float age = 0;
};

/// Shows damage numbers and status words over points of the world.
class FloatingTextSpawner final : public Singleton<FloatingTextSpawner> {
public:
    void ShowFloatingText(Vec3 worldPosition, float amount, StatusEffectType type, bool isCritical);
    void ShowFloatingTextWithText(Vec3 worldPosition, std::string_view inputText, Color inputColor);
    void DespawnAllFloatingTexts();

private:
    FloatingText& Spawn(std::string_view poolKey, Vec3 worldPosition);
};

/// Adds the spawner on a canvas of its own, and its two pools to the scene's.
void BuildFloatingTexts();

// The templates of the two pools.
void BuildDamageText(Object& root);
void BuildStatusText(Object& root);

} // namespace orsk
