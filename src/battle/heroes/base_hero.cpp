/*
 * Runs the hero's fighting, walking and knock-outs. Each Update passes on the pace and drops an
 * enemy that is out of play; then, unless the hero is out of health, performing an ability or
 * walking on an order, it fights the engaged enemy or engages the nearest in range. A move order
 * releases the enemy and starts the walk routine, and arrival lets the fighting resume. TakeDamage
 * leads to KnockOut, whose timer calls Revive. These paths share one animation state, so the last
 * call to Animate decides what shows.
 */
#include "battle/heroes/base_hero.h"

#include "battle/abilities/ability_manager.h"
#include "battle/enemies/damagable_sensor.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/heroes/hero_input.h"
#include "core/animation/animator_references.h"
#include "core/definitions/hero_definition.h"
#include "core/definitions/spell_definition.h"
#include "core/events/event_bus.h"
#include "engine/animation/animator.h"
#include "engine/navigation/walker.h"
#include "engine/physics/queries.h"
#include "progress/tutorial/tutorial_manager.h"

namespace orsk {
namespace {

using States = AnimatorReferences;

constexpr float ArrivalAccuracy = 0.5f;
constexpr float SpellInputLockSeconds = 0.1f;
/// Keeps a hazard that strips all defence from dividing by nothing.
constexpr float LeastDefense = 0.1f;
constexpr float ShortestAttack = 0.05f;

// With nothing armed, both casts of the null pointer give null and the tap is a move order.
bool IsTapForAbility() {
    const AbilityStrategySO* armed = AbilityManager::Instance()->activeAbility;
    return dynamic_cast<const SpellStrategySO*>(armed) || dynamic_cast<const IExecutableOnGround*>(armed);
}

} // namespace

void BaseHero::Created() {
    damagableSensor->Owner = this;
    heroInput->OnMoveToSelectedPosition.Add(*this, &BaseHero::HeroInput_OnMoveToSelectedPosition);
    AbilityManager::OnAbilityExecuted.Add(*this, &BaseHero::OnAbilityExecutedLockMovement);
}

void BaseHero::Started() {
    // The distance is squared, so the limit allows a difference of 0.00001 for rounding.
    if (SqrDistance(object.LocalScale(), Vec3::One) >= 1e-10f) {
        Log::Warning("[BaseHero] The scale of {0} must stay one. Scale its model instead.", object.name);
    }
}

// Also keeps the data as the base values that DebugHeroStats prints. SetVitalParameters alone
// changes the stats and leaves the base as it was.
void BaseHero::SetHeroVitalParameters(const HeroVitalDataSO& newVitalData) {
    heroVitalParameters = newVitalData;
    SetVitalParameters(newVitalData);
}

void BaseHero::SetVitalParameters(const HeroVitalDataSO& vitalData) {
    // New parameters also refill the health, whatever it was before.
    currentHealth = maxHealth = vitalData.Health;
    navMeshAgent->speed = movementSpeed = vitalData.MovementSpeed;
    navMeshAgent->turnSpeed = turnSpeed = vitalData.TurnSpeed;
    attackDuration = vitalData.AttackCooldown;
    reviveTime = vitalData.ReviveTime;
    damage = vitalData.Damage;
    AttackDistance = vitalData.AttackDistance;
    critChance = vitalData.CritChance;
    critAttackMultiplier = vitalData.CritAttackMultiplier;
}

void BaseHero::DebugHeroStats() const {
    Log::Info("[Hero Stats Debug] Damage: {0:F2} | CritChance: {1:F1} % | CritMultiplier: {2:F2} | "
              "AttackCooldown: {3:F2} | MoveSpeed: {4:F2} | AttackDist: {5:F2}Health: {6:F2}",
              damage, critChance * 100, critAttackMultiplier, heroVitalParameters->AttackCooldown,
              heroVitalParameters->MovementSpeed, heroVitalParameters->AttackDistance, heroVitalParameters->Health);
}

void BaseHero::Animate(int state) const { AnimatorExtension::SetActiveAnimation(*animator, state); }

// ---- Fighting

void BaseHero::Update() {
    // Comes before the early return, so that a changed speed also counts during a walk or an
    // ability.
    KeepPace();
    if (currentEnemy && !IsEnemyInPlay()) {
        // Its pool may have handed it out again, so it is not told.
        currentEnemy = nullptr;
        UnlockEnemy();
    }
    if (!HasAlive() || isPerformingAbility || isWalkingOutOfCombat) {
        return;
    }
    if (currentEnemy) {
        Fight();
    } else if (EnemyMotor* enemy = FindNearestEnemyInRange()) {
        LockEnemy(*enemy);
        // An enemy that is attacking the castle is not told of the hero, so the lock is on the
        // hero's side only.
        if (!enemy->attackingCastle) {
            enemy->LockHero(*this);
        }
    }
}

// Fits the attack clip into attackDuration: a clip of 1.2 seconds and a duration of 0.6 give a
// speed of 2. A duration of 0 counts as 0.05, and other clips play at 1. A negative movement speed
// counts as 0.
void BaseHero::KeepPace() const {
    navMeshAgent->speed = Max(movementSpeed, 0);
    animator->speed =
        animator->IsPlaying("attack") ? animator->CurrentClip()->length / Max(attackDuration, ShortestAttack) : 1;
}

// The reference alone is not enough, as a pooled enemy can come back as the same object. The life
// number noted in Engage tells the two apart.
bool BaseHero::IsEnemyInPlay() const { return currentEnemy && currentEnemy->IsInPlay(enemyLife); }

// Update calls this only with an enemy in play. Out of reach, the hero sets its destination anew
// each frame and so follows a moving enemy. This chase leaves isWalkingOutOfCombat false, or
// Update would stop calling Fight.
void BaseHero::Fight() {
    const Vec3 place = currentEnemy->Position();
    if (Distance(Position(), place) <= AttackDistance) {
        // Sets the idle animation, so it has to come before Attack.
        StopMovingImmediately();
        Attack();
    } else {
        Chase(place);
    }
    LookTarget(place);
}

void BaseHero::Attack() {
    if (!isPerformingAbility) {
        Animate(IsEnemyInPlay() ? States::isAttackingHash : States::isIdleHash);
    }
}

// Compares squared distances, which give the same order without a root. Enemies out of play are
// passed over, and the result is null if none is left.
EnemyMotor* BaseHero::FindNearestEnemyInRange() const {
    EnemyMotor* nearest = nullptr;
    float least = Infinity;
    for (EnemyMotor& enemy : Overlap<EnemyMotor>(Position(), AttackDistance, damagableSensor->TargetLayers())) {
        if (const float distance = SqrDistance(Position(), enemy.Position()); enemy.IsInPlay() && distance < least) {
            nearest = &enemy;
            least = distance;
        }
    }
    return nearest;
}

void BaseHero::LookTarget(Vec3 targetPosition) {
    // The height is dropped to keep the hero upright. A way shorter than about 0.03 gives no
    // dependable direction, so the hero keeps its rotation.
    if (const Vec3 way = (targetPosition - Position()).WithY(0); way.SqrLength() >= 0.001f) {
        object.SetRotation(Quat::LookAlong(way));
    }
}

// Sets all three together: with an old enemyLife, IsEnemyInPlay would judge the new enemy by
// another one's life.
void BaseHero::Engage(EnemyMotor& enemy) {
    currentEnemy = enemy;
    currentTarget = enemy;
    enemyLife = enemy.Life();
}

void BaseHero::LockEnemy(EnemyMotor& enemy) {
    if (!currentEnemy) {
        Engage(enemy);
        Log::Trace("{0} -> {1} tarafından kilitlendi!", object.name, enemy.object.name);
    }
}

// Ends the engagement on the hero's side only. ReleaseEnemy also calls the enemy's UnlockHero, and
// does so first, while currentEnemy is still set.
void BaseHero::UnlockEnemy() {
    if (IsEnemyInPlay() && !currentEnemy->attackingCastle) {
        currentEnemy->damagableSensor->Rescan();
    }
    currentEnemy = nullptr;
    currentTarget = nullptr;
    // An enemy that it has left behind may let go late, in the middle of a walk or a knock-out.
    if (!isStunned && !isWalkingOutOfCombat) {
        StopMovingImmediately();
    }
}

void BaseHero::ReleaseEnemy() {
    if (IsEnemyInPlay()) {
        currentEnemy->UnlockHero();
    }
    UnlockEnemy();
}

// ---- Walking

void BaseHero::HeroInput_OnMoveToSelectedPosition(Vec3 targetPosition) {
    // IsTapForAbility covers taps while an ability is armed, and spellInputLock the moment after
    // one was executed.
    if (IsTapForAbility() || isPerformingAbility || spellInputLock || isStunned || !HasAlive()) {
        return;
    }
    // If the hero kept its enemy, Update would take up the fight again on arrival and lead it
    // back.
    ReleaseEnemy();
    StartMoving(targetPosition, ArrivalAccuracy, [] {
        EventBus::Publish("GoBjorn");
        TutorialManager::LogTutorialStep(TutorialFunnel::HeroMoved);
    });
    OnMove(targetPosition);
    OnAttackCanceled();
}

void BaseHero::StartMoving(Vec3 targetPosition, float accuracy, std::function<void()> OnArriveLocation) {
    // Ends an earlier walk without its arrival. It also switches the sensor on, so it must come
    // before the line that switches it off.
    StopMoving();
    isWalkingOutOfCombat = true;
    damagableSensor->object.SetActive(false);
    Chase(targetPosition);
    LookTarget(targetPosition);
    Run(walk, Walk(accuracy, std::move(OnArriveLocation)));
}

Routine BaseHero::Walk(float accuracy, std::function<void()> onArrive) {
    co_await Until([this, accuracy] { return navMeshAgent->RemainingDistance() <= accuracy; });
    // The walk is closed before the handler runs, so that a handler can start another walk without
    // having it stopped here.
    StopMovingImmediately();
    if (onArrive) {
        onArrive();
    }
}

void BaseHero::Chase(Vec3 targetPos) {
    navMeshAgent->Resume();
    navMeshAgent->SetDestination(targetPos);
    Animate(States::isRunningHash);
}

void BaseHero::StopMoving() {
    navMeshAgent->ClearPath();
    navMeshAgent->Stop();
    walk.Stop();
    damagableSensor->object.SetActive(true);
}

void BaseHero::StopMovingImmediately() {
    StopMoving();
    isWalkingOutOfCombat = false;
    Animate(States::isIdleHash);
}

// ---- Health

void BaseHero::TakeDamage(float damageAmount, DamageType, StatusEffectType, bool, bool) {
    if (IsInvincible || isStunned) {
        Log::Trace("[Hero] {0} is invincible → no damage taken.", object.name);
        return;
    }
    // A hit of 30 at a multiplier of 1.5 takes 20. A multiplier of 0 counts as 0.1, and the same
    // hit takes 300.
    const float taken = damageAmount / Max(defenseMultiplier, LeastDefense);
    currentHealth -= taken;
    OnTakeDamage(taken);
    // A handler of OnTakeDamage may have dealt damage itself and caused the knock-out already, so
    // isStunned is tested again.
    if (!HasAlive() && !isStunned) {
        KnockOut();
    }
}

void BaseHero::KnockOut() {
    isPerformingAbility = false;
    spellInputLock.Stop();
    ReleaseEnemy();
    // Must come before the stunned animation, which its idle animation would replace.
    StopMovingImmediately();
    isStunned = true;
    Animate(States::isStunnedHash);
    knockOut = After(reviveTime, [this] { Revive(); });
    OnStunStart();
}

// Stops the timer first, so that an early return is not followed by a second one. During OnStunEnd
// isStunned is still true, and a Heal from a handler is ignored.
void BaseHero::Revive() {
    knockOut.Stop();
    OnStunEnd();
    isStunned = false;
    currentHealth = maxHealth;
    Animate(States::isIdleHash);
}

void BaseHero::Heal(float healAmount) {
    if (!isStunned) {
        // Handlers get the full amount, not what fits: at 90 of 100 health, a heal of 30 reports
        // 30 and adds 10.
        OnHeal(healAmount);
        currentHealth = Min(currentHealth + healAmount, maxHealth);
    }
}

// A higher maximum does not heal. With 80 health, a new maximum of 150 leaves 80, and one of 60
// cuts it to 60.
void BaseHero::SetMaxHealth(float newMaxHealth) {
    maxHealth = newMaxHealth;
    currentHealth = Min(currentHealth, maxHealth);
}

void BaseHero::ApplyLifeSteal(float dealtDamage) {
    if (dealtDamage > 0 && lifeStealPercent > 0) {
        Heal(lifeStealPercent * dealtDamage);
    }
}

// ---- Abilities

void BaseHero::OnAbilityExecutedLockMovement() {
    spellInputLock.Stop();
    // The timer has nothing to do at its end. The handle itself is the lock, which move orders
    // test while it runs.
    spellInputLock = AfterReal(SpellInputLockSeconds, [] {});
}

// Only clears isPerformingAbility; the caller sets it before starting this.
Routine BaseHero::PerformAbilityRoutine(float abilityCastTime) {
    co_await Seconds(abilityCastTime);
    isPerformingAbility = false;
}

void BaseHero::OnAbilityCooldownFinished() {
    // The ability's routine runs on through a knock-out, so this can be reached while the hero is
    // down. With no enemy in range an existing engagement stays.
    EnemyMotor* enemy = isStunned ? nullptr : FindNearestEnemyInRange();
    if (!enemy) {
        return;
    }
    if (enemy != currentEnemy) {
        ReleaseEnemy();
    }
    Engage(*enemy);
    enemy->LockHero(*this);
    Log::Trace("[Ability] {0} ability sonrası en yakın düşmanı seçti: {1}", object.name, enemy->object.name);
}

} // namespace orsk
