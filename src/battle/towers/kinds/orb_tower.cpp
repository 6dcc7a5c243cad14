/*
 * Gathers orbs on a ring around the tower and sends them off together. A routine started on
 * enabling adds one orb per interval, and once the ring is full it fires at the first wake-up that
 * finds a target; between these, `Update` carries the orbs round. The vector of stacked orbs is
 * what they share: an orb's index is its place on the ring, and firing empties the vector, so the
 * tower stops moving what it has let go.
 */
#include "battle/towers/kinds/orb_tower.h"

#include "battle/towers/projectiles/missile_templates.h"
#include "battle/towers/projectiles/projectile.h"
#include "battle/towers/tower.h"
#include "engine/data/archive.h"

namespace orsk {
namespace {

constexpr float DefaultAreaSize = 5;

} // namespace

void ChargingHomingTower::Settings::Fields(Archive& a) {
    a.Require("projectilePrefab", projectilePrefab)("chargeInterval", chargeInterval)("rotateVisuals", rotateVisuals);
    a("orbitRadius", orbitRadius)("orbitHeight", orbitHeight)("orbitSpeed", orbitSpeed);
}

void ChargingHomingTower::StartCharging() {
    // Enabling can happen more than once, and a second routine would charge at twice the pace.
    if (!charging) {
        Run(charging, Charge());
    }
}

Routine ChargingHomingTower::Charge() {
    while (true) {
        co_await Seconds(settings.chargeInterval);
        if (CurrentStack() < FullStack) {
            AddProjectileToStack();
        }
        // Tested after the adding, so the third orb can leave in the wake-up that made it. A full
        // ring without a target waits, and looks again only once per interval.
        if (CurrentStack() >= FullStack && Target()) {
            FireStackedProjectiles();
        }
    }
}

void ChargingHomingTower::AddProjectileToStack() {
    // Taken with no damage, since `FireStackedProjectiles` fills in the stats of the moment of
    // release. The count before the insertion is the index that the new orb will get.
    Projectile& orb = TakeProjectile(*settings.projectilePrefab, object, 0, GetOrbitPosition(CurrentStack()));
    orb.Hold();
    stackedProjectiles.emplace_back(orb);
    Log::Trace("[ChargingHomingTower] Current stack is : {0}", CurrentStack());
}

Vec3 ChargingHomingTower::GetOrbitPosition(int index) const {
    // Spaces the orbs 120 degrees apart and turns them by a common clock. At 2 seconds and a speed
    // of 50, they stand at 100, 220 and 340 degrees.
    const float angle = Radians(float(index) * 360 / FullStack + Time::Now() * settings.orbitSpeed);
    const Vec3 center = Position().WithY(turret.muzzle->Position().y + settings.orbitHeight);
    return center + Vec3{std::cos(angle), 0, std::sin(angle)} * (settings.orbitRadius * object.LocalScale().x);
}

void ChargingHomingTower::Update() {
    for (int index = 0; index < CurrentStack(); ++index) {
        Object& orb = stackedProjectiles[index]->object;
        orb.SetPosition(GetOrbitPosition(index));
        if (settings.rotateVisuals) {
            orb.Rotate(Vec3::Up * (settings.orbitSpeed * Time::Delta()));
        }
    }
}

void ChargingHomingTower::FireStackedProjectiles() {
    Object& target = TargetOrDummy();
    for (Projectile* orb : stackedProjectiles) {
        orb->effectAmount = tower.Stats.Damage;
        orb->shouldExplodeOnHit = true;
        orb->explosionRadius = tower.PositiveStatOr(StatType::AreaSize, DefaultAreaSize);
        orb->falloutDamageMultiplier = tower.GetEffectiveStat(StatType::FalloutDamage, 1);
        orb->SetTarget(&target);
    }
    stackedProjectiles.clear();
    turret.Kick();
}

void ChargingHomingTower::FireProjectiles() {
    Object& target = TargetOrDummy();
    for (int shot = 0; shot < FullStack; ++shot) {
        TakeProjectile(*settings.projectilePrefab, object, tower.Stats.Damage, turret.muzzle->Position())
            .SetTarget(&target);
    }
}

Object& ChargingHomingTower::TargetOrDummy() const { return Target() ? *Target() : DummyTargetInFront(); }

Object& ChargingHomingTower::DummyTargetInFront() const {
    // Gives a volley without a target something to fly at. It removes itself after three seconds,
    // so nobody has to keep track of it.
    Object& dummy = NewObject("DummyTarget", turret.muzzle->Position() + turret.muzzle->Forward() * 5 + Vec3::Up);
    dummy.DestroyAfter(3);
    return dummy;
}

void ChargingHomingTower::Destroyed() {
    // Fired orbs have left the vector and are not touched here; only those still held go back to
    // the pool.
    for (Projectile* orb : stackedProjectiles) {
        if (orb) {
            orb->ReturnToPool();
        }
    }
}

} // namespace orsk
