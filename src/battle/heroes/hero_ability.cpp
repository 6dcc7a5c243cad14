/*
 * Takes the hero's ability from the press of its button to its effect. ActivateAbility arms a
 * ground ability in the shared AbilityManager and starts any other at once; both ways lead to
 * HandleAbilityExecuted, which stops the hero and starts the clip, the cooldown and the Perform
 * routine. That routine hands the hero back to its fighting when the clip's time is over.
 * HeroAnimationListener passes on the clip's events, and one of them brings about the effect of an
 * ability that needs no ground.
 */
#include "battle/heroes/hero_ability.h"

#include "battle/abilities/ability_manager.h"
#include "battle/heroes/base_hero.h"
#include "battle/heroes/hero_kinds.h"
#include "battle/heroes/hero_ui.h"
#include "core/animation/animator_references.h"
#include "core/definitions/ability_strategy.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

namespace orsk {

HeroActiveAbilityComponent::HeroActiveAbilityComponent(BaseHero& hero, BaseHeroUI& ui)
    : baseHero(hero), baseHeroUI(ui) {
    ui.OnAbilityClicked.Add(*this, &HeroActiveAbilityComponent::ActivateAbility);
    hero.OnStunStart.Add(*this, &HeroActiveAbilityComponent::Disarm);
    AbilityManager::OnAbilityExecuted.Add(*this, &HeroActiveAbilityComponent::HandleAbilityExecuted);
    // The event also comes when something else is selected, so the highlight follows IsArmed and
    // goes out when a spell takes the ability's place.
    AbilityManager::OnAbilitySelected.Add(*this, [this] { baseHeroUI.HighlightAbilityUI(IsArmed()); });
    AbilityManager::OnAbilityCanceled.Add(*this, [this] { baseHeroUI.HighlightAbilityUI(false); });
}

void HeroActiveAbilityComponent::SetActiveAbility(AbilityStrategySO& newAbility, float cooldown) {
    // Must come before the change, because IsArmed compares the armed ability with the one held
    // here.
    Disarm();
    ability = newAbility;
    abilityCooldown = cooldown;
    ResetCooldownTimer();
}

void HeroActiveAbilityComponent::ResetCooldownTimer() {
    currentCooldown = 0;
    baseHeroUI.StartCooldownUI(0);
}

void HeroActiveAbilityComponent::Update() { currentCooldown = Max(currentCooldown - Time::Delta(), 0); }

bool HeroActiveAbilityComponent::NeedsGround() const { return dynamic_cast<IExecutableOnGround*>(ability.Get()); }

bool HeroActiveAbilityComponent::IsArmed() const {
    // Without the first test, no ability here and none armed would be two nulls, and count as
    // armed.
    return ability && AbilityManager::Instance()->GetActiveAbility() == ability.Get();
}

void HeroActiveAbilityComponent::Disarm() const {
    if (IsArmed()) {
        AbilityManager::Instance()->CancelAbility();
    }
}

void HeroActiveAbilityComponent::ActivateAbility() {
    if (!baseHero.HasAlive()) {
        Log::Warning("[HeroAbility] Cannot use ability, hero is dead!");
        return;
    }
    if (currentCooldown > 0 || !ability) {
        return;
    }
    AbilityManager& hub = *AbilityManager::Instance();
    // A second press takes the arming back, and costs no cooldown.
    if (IsArmed()) {
        hub.CancelAbility();
    } else if (NeedsGround()) {
        hub.SetActiveAbility(*ability);
    } else {
        // An armed spell would count as cast.
        hub.CancelAbility();
        hub.MarkAbilityExecuted();
        HandleAbilityExecuted(ability);
    }
}

void HeroActiveAbilityComponent::HandleAbilityExecuted(AbilityStrategySO* executed) {
    // The manager's event covers other abilities too, so only this hero's own may start the clip
    // and the cooldown.
    if (!executed || executed != ability.Get()) {
        return;
    }
    // Ends a walk and sets the idle animation, so it comes before the trigger. The flag after it
    // keeps Update from fighting over the clip.
    baseHero.StopMovingImmediately();
    baseHero.isPerformingAbility = true;
    baseHero.animator->SetTrigger(AnimatorReferences::isAbility1Hash);
    currentCooldown = abilityCooldown;
    OnAbilityPerformed(abilityCooldown);
    Run(performing, Perform());
    baseHeroUI.HighlightAbilityUI(false);
    baseHeroUI.StartCooldownUI(abilityCooldown);
}

Routine HeroActiveAbilityComponent::Perform() {
    co_await NextFrame();
    const float length = baseHero.animator->ClipLength("ability");
    // A clip length of 0 is replaced by 1 second; otherwise the hero would be free to fight almost
    // at once.
    co_await baseHero.PerformAbilityRoutine(length > 0 ? length : 1);
    baseHero.OnAbilityCooldownFinished();
}

void HeroActiveAbilityComponent::ExecuteAbilityByAnimation() {
    // Ground abilities play the same clip but take effect at the tap, so its event must not
    // execute them.
    if (ability && !NeedsGround()) {
        ability->ExecuteAbility(object);
    }
}

HeroAnimationListener::HeroAnimationListener(Animator& animator, BaseHero& hero, HeroActiveAbilityComponent& ability)
    : baseHero(hero), activeAbility(ability) {
    animator.Listen("ActivateWeapon", *this, &HeroAnimationListener::ActivateWeapon);
    animator.Listen("PlayAttackVFX", *this, &HeroAnimationListener::ActivateAttackFeedback);
    animator.Listen("ExecuteActiveAbility", *this, &HeroAnimationListener::ExecuteActiveAbility);
}

void HeroAnimationListener::ActivateWeapon() { baseHero.ActivateWeapon(); }

void HeroAnimationListener::ActivateAttackFeedback() {
    // Only a MeleeHero has this feedback; for other heroes the event does nothing here.
    if (const auto* meleeHero = dynamic_cast<MeleeHero*>(&baseHero)) {
        meleeHero->ActivateAttackFeedback(0);
    }
}

void HeroAnimationListener::ExecuteActiveAbility() {
    activeAbility.ExecuteAbilityByAnimation();
    // Outside the ground check above, so it also plays for abilities placed on the ground.
    if (AbilityVFX) {
        Instantiate(*AbilityVFX, Position());
    }
}

} // namespace orsk
