#pragma once

#include "engine/scene/component.h"

namespace orsk {

class AbilityStrategySO;
class Animator;
class BaseHero;
class BaseHeroUI;
class Template;

/// Answers the hero's ability button. An ability takes effect at the moment that its clip names, unless it is one
/// for the ground: the press arms that, and it takes effect at the tap.
class HeroActiveAbilityComponent final : public Component {
public:
    HeroActiveAbilityComponent(BaseHero& hero, BaseHeroUI& ui);

    Ref<AbilityStrategySO> ability;
    float abilityCooldown = 0;
    float currentCooldown = 0;

    /// With the cooldown.
    Event<float> OnAbilityPerformed;

    void SetActiveAbility(AbilityStrategySO& newAbility, float cooldown);
    /// A press of the button.
    void ActivateAbility();
    void ExecuteAbilityByAnimation();
    void ResetCooldownTimer();

private:
    void Update() override;

    bool NeedsGround() const;
    bool IsArmed() const;
    void Disarm() const;
    void HandleAbilityExecuted(AbilityStrategySO* executed);
    Routine Perform();

    BaseHero& baseHero;
    BaseHeroUI& baseHeroUI;
    RoutineHandle performing;
};

/// Passes the moments of the hero's clips on to it.
class HeroAnimationListener final : public Component {
public:
    HeroAnimationListener(Animator& animator, BaseHero& hero, HeroActiveAbilityComponent& ability);

    /// Played at the hero as its ability takes effect.
    Ref<const Template> AbilityVFX;

    void ActivateWeapon();
    void ActivateAttackFeedback();
    void ExecuteActiveAbility();

private:
    BaseHero& baseHero;
    HeroActiveAbilityComponent& activeAbility;
};

} // namespace orsk
