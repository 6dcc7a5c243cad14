#pragma once

#include "battle/enemies/damagable.h"
#include "engine/scene/component.h"

namespace orsk {
class Animator;
class Button;
class Collider;
} // namespace orsk

namespace orsk::dev {

/// The stand-alone hero of a test build. Space attacks, X stops and F plays the ultimate.
///
/// It takes damage, but is no `IDamagable`, so nothing in the game finds it.
class CPIHero final : public Component {
public:
    float maxHealth = 100;
    float currentHealth = 0;
    Ref<Animator> animator;
    /// Of the sphere around `attackPoint` that its blows hit.
    float range = 0;
    float damage = 10;
    float cooldownTime = 2;
    float attackDuration = 1;
    /// Follows the attack button and the attack loop, but not the keys.
    bool isAttacking = false;
    LayerMask enemyLayer;
    Ref<Object> attackPoint;
    // Both optional.
    Ref<Button> startAttackButton, activateUltimateButton;
    bool cancelAttackAfterUltimate = false;

    void StartAttack() const;
    void CancelAttack() const;
    void UltimateAttack() const;
    void ManualHeroAttack();
    /// Attacks and rests by turns, until a rest ends with `isAttacking` off.
    void PlayAttackAnimation() { Run(AttackLoop()); }

    void TakeDamage(float amount, DamageType damageType, StatusEffectType type, bool isCrit);
    /// Goes below 0.
    void TakeDamage(float amount) { currentHealth -= amount; }
    bool HasAlive() const { return currentHealth > 0; }
    Object* DamagableTransform() const { return &object; }

    // For the events of its clips.
    void ActivateWeapon();
    void ActivateFeedback() {}
    void ActivateSlashFeedback() {}
    void ActivateSlashFeedback2() {}
    void ActivateUltimate() {}

private:
    void Started() override;
    void Update() override;
    void Disabled() override;
    Routine AttackLoop();
};

/// Hurts or kills the enemies that walk into the collider on its object.
class CPIDamageAreaScript final : public Component {
public:
    float damage = 10;
    bool instantKill = false;

private:
    void Created() override;
    void Hurt(const Collider& other) const;
};

} // namespace orsk::dev
