#pragma once

#include "battle/enemies/damagable.h"
#include "engine/scene/component.h"

namespace orsk {

class AbilityComponent;
class Animator;
class DamagableSensor;
class EnemyMotor;
class HeroInput;
class HeroVitalDataSO;
class Walker;

/// The hero of a level. It fights the nearest enemy, walks where the player taps, and is knocked out for a while
/// rather than killed.
///
/// Routines started on it run on through a knock-out. To change a stat for a time, use `StartBuff`.
class BaseHero : public Component, public IDamagable {
public:
    // ---- Set by the template
    Ref<const HeroVitalDataSO> heroVitalParameters;
    /// Its target layers say what counts as an enemy. It is off during a walk.
    Ref<DamagableSensor> damagableSensor;
    Ref<Animator> animator;
    Ref<Walker> navMeshAgent;
    Ref<HeroInput> heroInput;
    Ref<AbilityComponent> abilityComponent;
    bool isRangedHero = false;

    // ---- Stats. Each takes effect as soon as it is written.
    float damage = 0;
    /// Multiplies every hit.
    float AttackMultiplier = 1;
    /// From 0 to 1.
    float critChance = 0;
    float critAttackMultiplier = 0;
    /// The seconds that one attack takes.
    float attackDuration = 0;
    float AttackDistance = 0;
    float movementSpeed = 0;
    float turnSpeed = 0;
    float reviveTime = 0;
    float baseDefense = 10;
    /// Divides the damage taken.
    float defenseMultiplier = 1;
    /// The share of the damage of its attacks that heals it.
    float lifeStealPercent = 0;
    float currentHealth = 0;

    // ---- State
    Ref<EnemyMotor> currentEnemy;
    Ref<IDamagable> currentTarget;
    bool IsInvincible = false;
    bool isWalkingOutOfCombat = false;
    bool isPerformingAbility = false;
    /// True during a knock-out.
    bool isStunned = false;

    /// With what got past its defence. A handler that heals it can prevent the knock-out.
    Event<float> OnTakeDamage;
    /// Before the health changes.
    Event<float> OnHeal;
    Event<> OnStunStart;
    /// Before the health is restored.
    Event<> OnStunEnd;
    Event<Vec3> OnMove;
    Event<> OnAttackCanceled;
    /// Only ranged heroes raise it, just before the shot's damage is worked out.
    Event<> OnAttack;

    void SetHeroVitalParameters(const HeroVitalDataSO& newVitalData);
    void SetVitalParameters(const HeroVitalDataSO& vitalData);
    void DebugHeroStats() const;

    // ---- Health
    void TakeDamage(float damageAmount, DamageType damageType, StatusEffectType type = StatusEffectType::None,
                    bool isCrit = false, bool IsBossTakingDamage = false) override;
    bool HasAlive() const override { return currentHealth > 0; }
    Object* DamagableTransform() const override { return &object; }
    /// Ignored during a knock-out.
    virtual void Heal(float healAmount);
    /// Ends a knock-out at once.
    void Revive();
    float GetMaxHealth() const { return maxHealth; }
    void SetMaxHealth(float newMaxHealth);
    float GetCurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(float value) { currentHealth = Clamp(value, 0, maxHealth); }
    bool IsStunned() const { return isStunned; }
    bool CanBeSelected() const { return !isPerformingAbility && !isStunned; }

    // ---- Fighting
    /// The moment in the attack clip at which the blow lands.
    virtual void ActivateWeapon() { OnAttack(); }
    void Attack();
    /// The first engagement stands.
    void LockEnemy(EnemyMotor& enemy);
    void UnlockEnemy();
    bool HasEnemy() const { return currentEnemy; }
    EnemyMotor* FindNearestEnemyInRange() const;
    void LookTarget(Vec3 targetPosition);

    // ---- Walking
    /// The player's order.
    void HeroInput_OnMoveToSelectedPosition(Vec3 targetPosition);
    void StartMoving(Vec3 targetPosition, float accuracy, std::function<void()> OnArriveLocation);
    void Chase(Vec3 targetPos);
    void StopMoving();
    /// Also ends an order, without its arrival.
    void StopMovingImmediately();

    // ---- Abilities
    /// Keeps the tap that placed a spell from also being a move order.
    void OnAbilityExecutedLockMovement();
    Routine PerformAbilityRoutine(float abilityCastTime);
    /// The ability's clip is over: it turns to the nearest enemy.
    void OnAbilityCooldownFinished();

    // ---- For perks, cards and hazards
    float GetDamage() const { return damage; }
    void SetDamage(float newDamage) { damage = newDamage; }
    float GetMovementSpeed() const { return movementSpeed; }
    void SetMovementSpeed(float newSpeed) { movementSpeed = newSpeed; }
    float GetAttackCooldown() const { return attackDuration; }
    void SetAttackCooldown(float newCooldown) { attackDuration = newCooldown; }
    float GetCritChance() const { return critChance; }
    void SetCritChance(float newCritChance) { critChance = newCritChance; }
    float GetCritDamage() const { return critAttackMultiplier; }
    void SetCritDamage(float newMultiplier) { critAttackMultiplier = newMultiplier; }
    float GetReviveTime() const { return reviveTime; }
    float CurrentDefense() const { return baseDefense * defenseMultiplier; }
    float DefenseMultiplier() const { return defenseMultiplier; }
    // These set, and do not multiply.
    void ModifyAttackMultiplier(float value) { AttackMultiplier = value; }
    void ModifyDefenseMultiplier(float multiplier) { defenseMultiplier = multiplier; }
    void EnableLifeSteal(float percent) { lifeStealPercent = percent; }
    void DisableLifeSteal() { lifeStealPercent = 0; }
    void ApplyLifeSteal(float dealtDamage);

protected:
    /// False once the engaged enemy has gone back to its pool.
    bool IsEnemyInPlay() const;

private:
    void Created() override;
    void Started() override;
    void Update() override;

    void Animate(int state) const;
    void KeepPace() const;
    void Engage(EnemyMotor& enemy);
    void ReleaseEnemy();
    void Fight();
    void KnockOut();
    Routine Walk(float accuracy, std::function<void()> onArrive);

    float maxHealth = 100;
    /// Which of its lives `currentEnemy` was engaged in.
    int enemyLife = 0;
    RoutineHandle walk;
    RoutineHandle knockOut;
    RoutineHandle spellInputLock;
};

} // namespace orsk
