#pragma once

#include "battle/enemies/quarry.h"
#include "battle/towers/projectiles/missile_templates.h"
#include "battle/towers/tower_template.h"

namespace orsk {

/// A pellet that does no damage.
class SlowProjectileTemplate final : public MissileTemplate {
public:
    float speed = 15;
    float explosionRadius = 3;
    float slowRatio = 0.99f;
    float slowDuration = 0.1f;

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
};

/// Flies straight at its target, or to where that was lost, and slows all around it there.
class SlowProjectile final : public Component {
public:
    explicit SlowProjectile(const SlowProjectileTemplate& recipe) : data(recipe) {}

    LayerMask enemyLayer;

    void SetTarget(Object& chosen);
    void HitTarget();

private:
    void Update() override;

    Ref<const SlowProjectileTemplate> data;
    Quarry target;
    Vec3 goal;
};

/// Builds a `ShotgunTower`.
class ShotgunTowerTemplate final : public Template {
public:
    Ref<const Model> model;
    TurretLook turret;
    Ref<const SlowProjectileTemplate> slowProjectilePrefab;
    /// Shots a second.
    float fireRate = 1;
    float attackRange = 10;
    LayerMask enemyLayer = Layer::Enemy;

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
};

/// A fixed turret of the map, which is not the player's: it fires fans of three slowing pellets.
class ShotgunTower final : public Component {
public:
    ShotgunTower(const ShotgunTowerTemplate& recipe, Turret& mount) : data(recipe), turret(mount) {}

    void FindTarget();
    void Shoot();

private:
    void Update() override;

    Ref<const ShotgunTowerTemplate> data;
    Turret& turret;
    Ref<Object> target;
    float fireTimer = 0;
};

} // namespace orsk
