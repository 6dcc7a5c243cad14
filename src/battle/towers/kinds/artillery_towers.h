#pragma once

#include "battle/towers/turret.h"

// The towers that throw something which bursts.

namespace orsk {

class Archive;
class IceBombTemplate;
class ProjectileTemplate;

/// Lobs a bomb to where its target stands.
class BombTower final : public TowerWeapon {
public:
    struct Settings {
        float flightSeconds = 0.5f;
        /// The share of the damage that is left at the edge of the blast.
        float edgeDamage = 0.5f;

        void Fields(Archive& a);
    };

    explicit BombTower(const Settings& authored);

    void SpawnBomb(Vec3 targetPosition);

private:
    Settings settings;
};

/// Throws ice towards its target. The force, not the aim, decides where it comes down.
class SlowDownTower final : public TowerWeapon {
public:
    struct Settings {
        Ref<const IceBombTemplate> iceBombPrefab;
        float throwForce = 15;
        /// For a tower without the stat.
        float slowRatio = 0;
        float slowDuration = 0;

        void Fields(Archive& a);
    };

    explicit SlowDownTower(const Settings& authored);

    void SpawnAndThrowBomb(Vec3 targetPosition);

private:
    Settings settings;
};

/// Sends a shell high into the sky, to fall where its target was.
class AirStrikeTower final : public TowerWeapon {
public:
    struct Settings {
        Ref<const ProjectileTemplate> projectilePrefab;
        float arcHeight = 30;
        float travelTime = 1;

        void Fields(Archive& a);
    };

    explicit AirStrikeTower(const Settings& authored);

    void LaunchStrike(Object& target);

private:
    Settings settings;
};

} // namespace orsk
