#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class AbilityStrategySO;
class GroundMark;
class Image;
class ParticleEffect;

/// What shows the player's aim: the armed ability's circle, the ripple of a tap, and the ring of a hold.
class IndicatorManager final : public Singleton<IndicatorManager> {
public:
    Ref<GroundMark> skillIndicator;
    float indicatorSmoothSpeed = 20;
    Ref<ParticleEffect> clickIcon;

    Ref<Image> holdProgressImage;
    float holdPulseSpeed = 10;
    float holdPulseAmount = 0.05f;
    float holdProgressScale = 4;

    /// From now on it follows the ground under the pointer, also while the game is paused.
    void ShowSkillIndicator();
    void HideSkillIndicator();
    void ShowClickIcon(Vec3 worldPosition) const;

    void ShowHoldProgressIndicator(Vec2 screenPosition) const;
    void UpdateHoldProgress(float progress) const;
    void HideHoldProgressIndicator() const;

private:
    void Started() override;
    void HandleAbilitySelected(AbilityStrategySO* ability);
    Routine FollowPointer();

    RoutineHandle following;
};

IndicatorManager& BuildIndicators();

} // namespace orsk
