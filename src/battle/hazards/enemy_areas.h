#pragma once

#include "battle/enemies/enemy_life.h"
#include "engine/scene/component.h"

namespace orsk {

class Collider;
class EnemyMotor;

/// Acts on the enemies in a collider, which its object must have, on the layer Area.
///
/// Who is inside is asked of the collider, as an enemy that dies comes back elsewhere. The edge keeps only the lives
/// that it has let in, so that an enemy with several colliders enters and leaves once.
class EnemyArea : public Component {
protected:
    Snapshot<EnemyMotor> EnemiesInArea() const;
    /// Has `Entered` and `Left` called, once each for an enemy's life however many colliders it has.
    void WatchEdge();
    /// Disabling gives no exit, so an enemy that is still there when it is enabled again enters again.
    void Disabled() override { inside.Clear(); }

private:
    virtual void Entered(EnemyMotor& /*enemy*/) {}
    virtual void Left(EnemyMotor& /*enemy*/) {}
    void Enter(Collider& other);
    void Exit(Collider& other);

    LivesInside inside;
};

/// Does something to each enemy inside at a steady beat, for as long as it is enabled.
class PulsingEnemyArea : public EnemyArea {
protected:
    void StartPulsing();
    void StopPulsing() { pulsing.Stop(); }

private:
    void Enabled() final { StartPulsing(); }
    void Disabled() final {
        StopPulsing();
        EnemyArea::Disabled();
    }
    virtual float Interval() const = 0;
    virtual void Affect(EnemyMotor& enemy) = 0;
    Routine Pulse();

    RoutineHandle pulsing;
};

/// Hurts the enemies inside at a steady beat.
class EnemyDamageArea final : public PulsingEnemyArea {
public:
    float damageAmount = 15;
    float timeInterval = 2;

    void StartDamaging() { StartPulsing(); }
    void StopDamaging() { StopPulsing(); }

private:
    float Interval() const override { return timeInterval; }
    void Affect(EnemyMotor& enemy) override;
};

/// Heals the enemies inside at a steady beat.
class EnemyHealArea final : public PulsingEnemyArea {
public:
    float healAmount = 2;
    float healInterval = 2;

    void StartHealing() { StartPulsing(); }
    void StopHealing() { StopPulsing(); }

private:
    float Interval() const override { return healInterval; }
    void Affect(EnemyMotor& enemy) override;
};

/// Gives each enemy that enters a burst of speed.
class EnemySpeedArea final : public EnemyArea {
public:
    /// What is added: 2 is three times as fast.
    float speedRatio = 2;
    float duration = 2;

    void ActivateEffect(EnemyMotor& enemy) const;

private:
    void Created() override { WatchEdge(); }
    void Entered(EnemyMotor& enemy) override { ActivateEffect(enemy); }
};

/// Slows the enemies inside. One that leaves walks at the speed of its kind.
class EnemySlowArea final : public EnemyArea {
public:
    float slowMultiplier = 0.5f;
    /// False leaves it only a look.
    bool useTrigger = true;

private:
    void Created() override { WatchEdge(); }
    void Disabled() override;
    void Entered(EnemyMotor& enemy) override;
    void Left(EnemyMotor& enemy) override;
};

/// Hits each enemy once as it enters.
class EnemyHitObject final : public EnemyArea {
public:
    float DamageAmount = 0;

private:
    void Created() override { WatchEdge(); }
    void Entered(EnemyMotor& enemy) override;
};

/// Marks an object as a barrel.
class Barrel final : public Component {};

} // namespace orsk
