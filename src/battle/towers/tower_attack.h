#pragma once

#include "core/stats/tower_stats.h"
#include "engine/scene/component.h"

// The attack loop of the towers and the castle: find a target, wait out the cooldown, hand over to a strategy.

namespace orsk {

/// How a shooter carries out its attacks.
class ITowerAttackStrategy {
public:
    virtual ~ITowerAttackStrategy() = default;

    virtual std::string_view PrintDebugKey() const = 0;
    virtual void Attack(Object& target) = 0;
    /// Ends an attack that goes on, such as a beam.
    virtual void StopAttack() {}
};

/// Finds the nearest living enemy in range. Its owner calls `SearchTarget` every frame.
class TowerTargetingComponent final : public Component {
public:
    /// The centre of the search; its own object unless another is given.
    Ref<Object> AreaTransform = object;
    /// The owner's own record, a member of a component on this object, so that every change counts at once.
    const TowerStats* Stats = nullptr;
    Ref<Object> CurrentTarget;

    /// Raised whenever a different target is taken.
    Event<Object&> OnTargetAcquired;
    Event<> OnTargetLost;

    void SearchTarget();
    /// Drops a target that is out of range.
    void ValidateCurrentTarget();

    Vec3 Center() const { return AreaTransform->Position(); }
    bool IsInRange(const Object& target) const;
    /// Active, alive and in range.
    bool CanHit(const Object* target) const;

private:
    void DropTarget();
};

/// Counts down the game time between two attacks.
class TowerCooldownComponent final : public Component {
public:
    /// Raised once each time that the wait is over.
    Event<> OnCooldownReady;

    /// Seconds between two attacks.
    float fireRate() const { return interval; }
    /// The first call starts the timer, ready to attack.
    void SetFireRate(float seconds) { interval = seconds, isInitialized = true; }
    bool IsReady() const { return cooldown <= 0; }
    void ResetCooldown() { SetCooldown(Max(interval, 0)); }
    void SetCooldown(float time) { cooldown = time, isInitialized = true, isReady = false; }

private:
    void Update() override;

    float interval = 0;
    float cooldown = 0;
    bool isInitialized = false;
    bool isReady = false;
};

/// Attacks, through the strategy on its object, as soon as there is both a target and no cooldown.
class TowerAttackController final : public Component {
public:
    Ref<TowerTargetingComponent> Targeting;
    Ref<TowerCooldownComponent> Cooldown;
    Ref<ITowerAttackStrategy> AttackStrategy;

    void TryAttack();

private:
    void Created() override { AttackStrategy = Get<ITowerAttackStrategy>(); }
    void Enabled() override;
    void Disabled() override;
    void OnTargetAcquired();
};

/// Gives `shooter` the three components, wired to each other and to `stats`. Add its strategy in the same `Wiring`.
TowerAttackController& AddAttackLoop(Object& shooter, const TowerStats& stats);

} // namespace orsk
