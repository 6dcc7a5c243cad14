#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace orsk {
class Label;
class Template;
class Widget;
} // namespace orsk

namespace orsk::dev {

/// An ultimate that is dragged from its widget onto the ground, and then cools down. It sleeps while the game does.
class HeroUltimateAbility final : public Component {
public:
    float cooldownTime = 120;
    Ref<Label> cooldownText;
    /// Covers the widget during the cooldown.
    Ref<Widget> abilityImage;
    Ref<const Template> indicatorPrefab;
    Ref<const Template> vfxPrefab;
    LayerMask groundLayer = Layer::Ground;
    /// Letting go this near an edge of the screen casts nothing.
    float edgeRestrictionPercent = 5;
    Vec3 indicatorSize = Vec3::One;
    Vec3 vfxSize = Vec3::One;

    void CancelDrag();

private:
    void Started() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    std::optional<Vec3> GroundAt(Vec2 pointer) const;
    bool IsNearEdge(Vec2 pointer) const;
    /// Nothing removes it.
    void PlaceIndicator(std::optional<Vec3> place);
    void ShowCooldown() const;

    float cooldownTimer = 0;
    Ref<Object> currentIndicator;
    bool isDragging = false;
};

/// Marks the icon of the early ultimate; the `HeroUltimateAbility` beside it does the work.
class HeroUlti final : public Component {};

} // namespace orsk::dev
