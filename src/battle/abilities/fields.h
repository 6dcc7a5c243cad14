#pragma once

#include "battle/enemies/enemy_life.h"
#include "engine/scene/component.h"

// Patches of ground that act on the enemies which walk into them.

namespace orsk {

class Collider;
class EnemyMotor;
class SphereCollider;
class Template;

/// Slows each enemy once as it enters, until the last of its colliders leaves or the zone is gone.
class SlowZoneArea final : public Component {
public:
    explicit SlowZoneArea(SphereCollider& trigger);

    /// The share of speed that is taken away.
    float slowRatio = 0.7f;
    /// Of one slow.
    float duration = 3;

    /// Makes a zone from a template that carries one.
    static Object& Place(const Template& zone, Vec3 position, float radius, float slowRatio, float duration);

private:
    void Disabled() override;
    void Enter(Collider& other);
    void Exit(Collider& other);

    SphereCollider& sphere;
    LivesInside affectedEnemies;
};

/// A short-lived field. An enemy that enters it is hurt at a beat, even after it has left.
class ElectricFieldZone final : public Component {
public:
    explicit ElectricFieldZone(Collider& trigger);

    float duration = 3;
    float damageAmount = 20;
    float tickInterval = 0.5f;

private:
    void Started() override { object.DestroyAfter(duration); }
    void Enter(Collider& other);
    Routine Hurt(EnemyLife victim);

    /// Each is hurt by one sequence, however many of its colliders come in.
    LivesInside hurt;
};

/// Drops fields where its carrier stands, at a beat.
class TrailSpawner : public Component {
public:
    TrailSpawner(const Template& fieldPrefab, float interval) : spawnInterval(interval), field(fieldPrefab) {}

    float spawnInterval;
    /// No rule reads it: a carrier that stands still drops fields too.
    float minMoveDistance = 1;

    /// Drops the first at once. Does nothing while it is dropping.
    void Active();
    void Deactive() { dropping.Stop(); }

private:
    Routine Drop();

    const Template& field;
    RoutineHandle dropping;
};

/// Drops fields of lightning behind a hero.
class ElectricTrailSpawner final : public TrailSpawner {
public:
    using TrailSpawner::TrailSpawner;
};

/// Drops fields of fire behind a hero.
class FireTrailSpawner final : public TrailSpawner {
public:
    using TrailSpawner::TrailSpawner;
};

} // namespace orsk
