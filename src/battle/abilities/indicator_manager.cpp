/*
 * Shows where an ability will land, and marks taps and holds. Selecting an ability in
 * `AbilityManager` sizes the ground mark and starts a routine that moves it under the pointer
 * frame by frame; a cancel or an execution stops it. The tap ripple and the hold ring are separate
 * from this and are driven by their callers.
 */
#include "battle/abilities/indicator_manager.h"

#include "battle/abilities/ability_manager.h"
#include "battle/abilities/area.h"
#include "engine/effects/ground_mark.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

/// For an ability that is aimed at a tower.
constexpr float PointRadius = 2.5f;

// Looks for `Layer::Ground` alone, so colliders on other layers do not catch the ray. Empty both
// without a pointer ray and when the ray misses the ground.
std::optional<RayHit> GroundUnderPointer() {
    const std::optional<Ray> ray = PointerRay();
    return ray ? CastRay(*ray, Infinity, Layer::Ground) : std::nullopt;
}

} // namespace

void IndicatorManager::Started() {
    AbilityManager::OnAbilitySelected.Add(*this, &IndicatorManager::HandleAbilitySelected);
    AbilityManager::OnAbilityCanceled.Add(*this, &IndicatorManager::HideSkillIndicator);
    AbilityManager::OnAbilityExecuted.Add(*this, &IndicatorManager::HideSkillIndicator);
}

void IndicatorManager::HandleAbilitySelected(AbilityStrategySO* ability) {
    // Gives null for an ability that aims at no circle. The radius is read once, so an upgrade
    // made while aiming shows at the next selection.
    const auto* area = dynamic_cast<GroundArea*>(ability);
    skillIndicator->radius = area ? area->AimRadius() : PointRadius;
    ShowSkillIndicator();
}

void IndicatorManager::ShowSkillIndicator() { Run(following, FollowPointer()); }

void IndicatorManager::HideSkillIndicator() {
    // Without this the routine would switch the mark on again in the next frame.
    following.Stop();
    skillIndicator->object.SetActive(false);
}

Routine IndicatorManager::FollowPointer() {
    while (true) {
        Object& mark = skillIndicator->object;
        const std::optional<RayHit> ground = GroundUnderPointer();
        if (ground) {
            // It appears in place, rather than sliding over from the last cast.
            const float share = mark.IsActive() ? Time::RealDelta() * indicatorSmoothSpeed : 1;
            mark.SetPosition(Lerp(mark.Position(), ground->point + Vec3::Up * 0.1f, share));
        }
        // Comes after the move, so the mark does not show at its old place first. Off the ground
        // it is hidden, and the next hit places it at once with a share of 1.
        mark.SetActive(ground.has_value());
        co_await NextFrame();
    }
}

void IndicatorManager::ShowClickIcon(Vec3 worldPosition) const {
    clickIcon->object.SetPosition(worldPosition + Vec3::Up * 0.01f);
    clickIcon->Restart();
}

void IndicatorManager::ShowHoldProgressIndicator(Vec2 screenPosition) const {
    holdProgressImage->SetFillAmount(0).SetActive(true);
    // Lays the ring out before it is placed, so that the caller's point is applied last.
    holdProgressImage->LayoutNow();
    holdProgressImage->object.SetPosition(Vec3::FromXY(Canvas::FromPixels(screenPosition)));
}

void IndicatorManager::UpdateHoldProgress(float progress) const {
    // The sine runs from -1 to 1, so a `holdPulseAmount` of 0.1 would swing the scale between 0.9
    // and 1.1 times `holdProgressScale`.
    const float pulse = 1 + holdPulseAmount * std::sin(Time::Now() * holdPulseSpeed);
    holdProgressImage->SetFillAmount(progress).object.SetLocalScale(holdProgressScale * pulse);
}

void IndicatorManager::HideHoldProgressIndicator() const { holdProgressImage->SetActive(false); }

IndicatorManager& BuildIndicators() {
    Object& root = NewObject("Indicators");
    auto& indicators = root.Add<IndicatorManager>();

    auto& mark = root.AddChild("SkillIndicator").Add<GroundMark>(PointRadius, Color::Hex(0xFFD860));
    mark.stamp = Stamp::Runes;
    mark.spin = 30;
    mark.rim = 0.4f;
    mark.object.SetActive(false);
    // The event handlers use `skillIndicator` without a test, so it must be set before an ability
    // is selected.
    indicators.skillIndicator = mark;

    indicators.clickIcon = AttachEffect(root, "TapRipple");
    indicators.clickIcon->playOnEnable = false;

    Canvas& canvas = NewCanvas("HoldProgress", Order::Hud).PassingTaps();
    indicators.holdProgressImage =
        AddImage(canvas, "Ring", "ring").FillingFrom(FillFrom::Clockwise).Sized(40).CenteredAt({0, 0}).Inactive();
    return indicators;
}

} // namespace orsk
