/*
 * Runs a turret that slows enemies with fans of three pellets. The tower keeps its target until
 * that is gone, inactive or out of range, then picks the nearest, and shoots whenever its timer
 * allows. Pellets come from a pool, so each launch must give them their target and enemy layer.
 * From then on a pellet steers itself, slows everything around its point of arrival and returns to
 * the pool.
 */
#include "battle/towers/kinds/shotgun_tower.h"

#include "battle/enemies/effect_modifiers.h"
#include "battle/towers/turret.h"
#include "core/pools/object_pool_manager.h"
#include "engine/data/archive.h"
#include "engine/models/model.h"
#include "engine/physics/queries.h"

namespace orsk {
namespace {

constexpr float PelletSpacing = 2;

} // namespace

void SlowProjectileTemplate::Build(Object& root) const {
    BuildLook(root);
    root.Add<SlowProjectile>(*this);
    root.Add<Poolable>().maxLifetime = maxLifetime;
}

void SlowProjectileTemplate::Fields(Archive& a) {
    MissileTemplate::Fields(a);
    a("speed", speed)("explosionRadius", explosionRadius)("slowRatio", slowRatio)("slowDuration", slowDuration);
}

void SlowProjectile::SetTarget(Object& chosen) {
    target = Quarry(chosen);
    // Set at once, so the pellet has somewhere to fly even if the target's life ends before its
    // first update.
    goal = chosen.Position();
}

void SlowProjectile::Update() {
    // Once the enemy's life has ended the goal stays where it was last seen.
    if (const Object* chased = target.Get()) {
        goal = chased->Position();
    }
    const float step = data->speed * Time::Delta();
    // Counts as arrived when the rest of the way fits into this frame's step, so it cannot
    // overshoot. At speed 15 and a frame of 0.02 seconds, that is within 0.3 units.
    if (Distance(Position(), goal) <= step) {
        HitTarget();
    } else {
        object.LookAt(goal);
        object.SetPosition(MoveTowards(Position(), goal, step));
    }
}

void SlowProjectile::HitTarget() {
    for (SpeedModifier& speed : Overlap<SpeedModifier>(Position(), data->explosionRadius, enemyLayer)) {
        speed.ApplySlow(data->slowRatio, data->slowDuration);
    }
    data->ShowHit(Position());
    Get<Poolable>()->ReturnToPool();
}

void ShotgunTowerTemplate::Build(Object& root) const { root.Add<ShotgunTower>(*this, turret.Build(root, *model)); }

void ShotgunTowerTemplate::Fields(Archive& a) {
    a.Require("model", model)("turret", turret).Require("slowProjectilePrefab", slowProjectilePrefab);
    a("fireRate", fireRate)("attackRange", attackRange)("enemyLayer", enemyLayer);
}

void ShotgunTower::Update() {
    fireTimer += Time::Delta();
    if (!target || !target->IsActive() || Distance(Position(), target->Position()) > data->attackRange) {
        FindTarget();
    }
    if (!target) {
        return;
    }
    turret.Follow(target->Position());
    // The timer also runs while there is no target, so a new one can be shot at immediately. It
    // restarts from zero, so a long wait earns one fan and not several.
    if (fireTimer >= 1 / data->fireRate) {
        Shoot();
        fireTimer = 0;
    }
}

void ShotgunTower::FindTarget() {
    // Cleared first, so that an empty range leaves no target. Squared distances are enough for
    // comparing, and of two equally near the first found stays.
    target = nullptr;
    float nearest = Infinity;
    for (const Collider& collider : Overlap(Position(), data->attackRange, data->enemyLayer)) {
        if (const float distance = SqrDistance(Position(), collider.Position()); distance < nearest) {
            nearest = distance;
            target = collider.object;
        }
    }
}

void ShotgunTower::Shoot() {
    if (!target) {
        return;
    }
    const Vec3 from = turret.AimAt(target->Position());
    for (const float side : {-1.f, 0.f, 1.f}) {
        // The three start 2 units apart along the muzzle's right, at -2, 0 and 2, and all close in
        // on the same target.
        const Vec3 start = from + turret.muzzle->Right() * (PelletSpacing * side);
        SlowProjectile& pellet =
            *ObjectPoolManager::Instance()->GetObject(*data->slowProjectilePrefab, start).Get<SlowProjectile>();
        pellet.SetTarget(*target);
        pellet.enemyLayer = data->enemyLayer;
    }
    turret.Kick();
}

} // namespace orsk
