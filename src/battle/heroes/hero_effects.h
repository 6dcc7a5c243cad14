#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace orsk {

class BaseHero;
class ModelView;
class SoundData;
class Template;

/// What is seen and heard of the hero's steps, attacks, wounds and knock-outs.
class HeroVFXController final : public Component {
public:
    HeroVFXController(BaseHero& owner, ModelView& model);

    Ref<const Template> footstepVFX;
    Ref<const SoundData> attackSound;
    // Of a ranged hero.
    Ref<const Template> muzzleFlashPrefab;
    // Of a melee hero. The trail is hidden between swings.
    Ref<Object> swingTrail;
    Ref<const Template> meleeHitEffect;

    void PlayAttackVFX();
    void PlayLeftFootStepVFX() { PlayFootStep("foot_l"); }
    void PlayRightFootStepVFX() { PlayFootStep("foot_r"); }

private:
    void LateUpdate() override;
    void PlayFootStep(std::string_view foot) const;
    void ShowKnockOut();
    void ShowReturn();

    BaseHero& hero;
    ModelView& view;
    Ref<Object> stars;
    RoutineHandle swing;
};

/// Counts the hero's attacks, and reports every fourth.
class ComboSystem final : public Component {
public:
    explicit ComboSystem(BaseHero& hero);

    static constexpr int UsualThreshold = 4;

    int comboThreshold = UsualThreshold;
    int currentCount = 0;

    Event<int> OnComboStep;
    Event<> OnComboComplete;

    void ResetCombo();

private:
    void CountAttack();
};

} // namespace orsk
