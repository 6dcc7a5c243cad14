#pragma once

#include "battle/towers/turret.h"

namespace orsk {

class Archive;
class Projectile;
class ProjectileTemplate;

/// Gathers three circling orbs at a pace of its own, and lets them all go at its target.
class ChargingHomingTower final : public TowerWeapon {
public:
    static constexpr int FullStack = 3;

    struct Settings {
        Ref<const ProjectileTemplate> projectilePrefab;
        float chargeInterval = 1;
        float orbitRadius = 1;
        /// Above the muzzle.
        float orbitHeight = 1.5f;
        /// In degrees a second.
        float orbitSpeed = 50;
        bool rotateVisuals = true;

        void Fields(Archive& a);
    };

    explicit ChargingHomingTower(const Settings& authored) : settings(authored) {}

    int CurrentStack() const { return Count(stackedProjectiles); }
    void StartCharging();
    void AddProjectileToStack();
    /// Each explodes on its hit.
    void FireStackedProjectiles();
    /// Three fresh orbs, which do not explode.
    void FireProjectiles();
    Vec3 GetOrbitPosition(int index) const;

private:
    void Enabled() override { StartCharging(); }
    void Update() override;
    void Destroyed() override;

    Routine Charge();
    Object& TargetOrDummy() const;
    Object& DummyTargetInFront() const;

    Settings settings;
    std::vector<Ref<Projectile>> stackedProjectiles;
    RoutineHandle charging;
};

} // namespace orsk
