#pragma once

#include "battle/enemies/damagable.h"
#include "battle/enemies/enemy_life.h"
#include "core/pools/object_pool.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <optional>
#include <span>

namespace orsk {

class Animator;
class BaseHero;
class CastleHealthComponent;
class DamagableSensor;
class DamageListener;
class EnemyInnitDataSO;
class EnemyVitalDataSO;
class SpeedModifier;
class StatusEffectHandler;
class StunModifer;
class Template;
class WavePath;

/// An enemy: it walks its lane, fights the castle or the hero that stops it, takes hits and dies.
///
/// A killed enemy is back in its pool, with full health, before the hit returns. So whoever keeps one asks
/// `IsInPlay`, not `HasAlive`.
class EnemyMotor : public Component, public IDamagable, public IPoolable {
public:
    using DamageType = orsk::DamageType;

    // ---- Set by the template
    Ref<const EnemyInnitDataSO> InnitData;
    Ref<const EnemyVitalDataSO> EnemyVitalParameters;
    Ref<Animator> animator;
    /// Notices the castle.
    Ref<DamagableSensor> damagableSensor;
    Ref<StunModifer> stunModifier;
    Ref<SpeedModifier> speedModifier;
    Ref<StatusEffectHandler> statusEffectHandler;
    Ref<DamageListener> damageListener;
    Ref<Object> iceTrailVFX;
    Ref<Object> healVFX;
    Ref<const Template> deathEffect;
    /// The height at which it walks.
    float initialYPosition = 0;
    /// `HandleEntityExit` lets go of a hero one and a half times as far away.
    float aggroRange = 2;
    /// The seconds between two decisions while it chases or fights.
    float updateInterval = 0.15f;
    /// A waypoint this near counts as reached.
    float waypointAccuracy = 0.5f;
    bool IsBoss = false;

    // ---- Of this life
    float currentHealth = 0;
    float MaxHealth = 0;
    float movementSpeed = 0;
    /// The speed that it was spawned with, from which slows count and to which they return.
    float spawnSpeed = 0;
    float damage = 0;
    bool attackingCastle = false;
    bool isStunned = false;
    Ref<BaseHero> currentHero;

    /// Follows the `OnDeath` of a kill, for those who listen to every enemy in all its lives.
    static inline StaticEvent<EnemyMotor&> OnAnyDeath;

    // These three keep their listeners through the pool.
    Event<> OnMoveStarted;
    /// Its stun, its slowness, whether it walks, or its pace has changed: what its look shows of its motion.
    Event<> OnMotionChanged;
    /// At the end of its lane.
    Event<> OnArrived;

    // Returning to the pool drops every listener of the rest.
    /// It has turned on a castle or a hero.
    Event<> OnAttackStarted;
    /// A stun has made it forget its target.
    Event<> OnAttackCanceled;
    /// The hero has let it go, and it has no castle to go back to.
    Event<> OnOutOfCombat;
    /// Within the killing hit, while the enemy is still in place and has its status effects.
    Event<> OnDeath;
    Event<float> OnHeal;
    /// The amount taken, and whether it was critical. A pooled enemy's killing hit reaches no listener.
    Event<float, DamageType, StatusEffectType, bool> OnTakeDamage;

    // ---- Setting up a life, in this order
    void SetVitalParameters(const EnemyVitalDataSO& vitalData);
    void SetPath(const WavePath& path);
    /// Both the current and the most.
    float SetHealth(float newHealth) { return currentHealth = MaxHealth = newHealth; }
    void ScaleSpeed(float factor) { spawnSpeed = movementSpeed *= factor; }
    /// Its numbers are final and it is in place.
    virtual void EnterPlay() {}
    /// For an enemy that appears part of the way along its path.
    void StartFromNearestForwardWaypoint();

    // ---- Health
    void TakeDamage(float damageAmount, DamageType damageType, StatusEffectType type = StatusEffectType::None,
                    bool isCrit = false, bool IsBossTakingDamage = false) override;
    bool HasAlive() const override { return currentHealth > 0; }
    Object* DamagableTransform() const override;
    bool IsInPlay() const { return HasAlive() && object.IsActive() && !object.IsDoomed(); }
    /// Counts its returns to the pool. Whoever follows it over time keeps this, as the pool may hand it out again.
    int Life() const { return life; }
    bool IsInPlay(int inLife) const { return life == inLife && IsInPlay(); }
    float GetCurrentHealth() const { return currentHealth; }
    float ArmorPercentage() const;
    float MagicResPercentage() const;
    int LivesTaken() const;
    void Heal(float healAmount);
    /// Takes it out of play. With health left that is no kill.
    void Death();
    /// Tells the listeners, and leaves the enemy as it is.
    void InvokeOnDeathRemotely() const { OnDeath(); }

    // ---- Fighting
    /// Does nothing while it is already held by a hero.
    void LockHero(BaseHero& hero);
    void UnlockHero();
    /// Lets go of a hero that is dead or far away.
    void HandleEntityExit();
    /// The moment in the attack clip at which the blow lands.
    virtual void ActivateWeapon();
    /// The castle or the hero; null while it walks.
    IDamagable* Target() const { return target; }
    bool HasLivingTarget() const { return target && target->HasAlive(); }
    /// A second stun replaces what is left of the first.
    void Stun(float duration);

    // ---- Moving
    const WavePath* Path() const { return wavePath; }
    bool IsMoving() const { return isMoving; }
    /// How far it moved in its last step, not divided by time.
    Vec3 GetCurrentVelocity() const { return Position() - lastPosition; }
    float GetMovementSpeed() const { return movementSpeed; }
    void SetMovementSpeed(float speed) { movementSpeed = speed; }
    /// That of its kind, without the level's multiplier.
    float GetOriginalMovementSpeed() const;
    /// Only shows the ice trail. `SpeedModifier` does the slowing.
    void ApplySlow(float duration);
    /// Shows "SLOW!", once for slows that come together.
    void SpawnEffectFloatingText();

    void OnGetFromPool() override;
    void OnReturnToPool() override;

protected:
    void Enabled() override;
    /// After the listeners have heard of a hit, which may have killed it.
    virtual void HitTaken(float /*amount*/, bool /*killed*/) {}

private:
    void Created() override;
    void Update() override;
    void Act();
    void TellMotion();
    void ForgetLife();
    void Animate(int state) const;

    void WalkTo(int index);
    void Walk();
    void StopMoving();
    void TurnTowards(Vec3 point);
    void Chase(Vec3 point);
    int NearestWaypoint() const;
    bool DecisionIsDue();

    void HandleEntityEnter(Object& entity);
    void TargetCastle(CastleHealthComponent& castle);
    void Besiege();
    void FightHero();
    void ReleaseHero();
    void ForgetTarget();
    void LeaveCombat();
    void OnEffectReceived(float duration);
    Routine Recover(float duration);
    Routine ShowIceTrail(float duration);
    void ShowDeath() const;

    /// The stats of this life.
    Ref<const EnemyVitalDataSO> vitals;
    Ref<IDamagable> target;
    /// Set while `target` is a castle.
    Ref<CastleHealthComponent> targetCastle;
    /// Where to go back to after the hero.
    Ref<CastleHealthComponent> savedCastleTarget;
    Ref<const WavePath> wavePath;
    /// Belongs to the path, which lasts as long as the level.
    std::span<const Vec3> pathWaypoints;
    int currentIndex = 0;
    int life = 0;
    Vec3 lastPosition;
    float lastUpdateTime = 0;
    float nextSlowWordTime = 0;
    bool isMoving = false;
    bool followsLane = false;
    /// Outlasts a hero that is destroyed, so that the enemy walks on.
    bool heldByHero = false;
    RoutineHandle stunRoutine;
    /// What `OnMotionChanged` last told of, so that the look is not asked every frame.
    struct Motion {
        bool stunned = false;
        bool moving = false;
        float speed = 0;
        float spawnSpeed = 0;
        bool operator==(const Motion&) const = default;
    };
    std::optional<Motion> toldMotion;
};

} // namespace orsk
