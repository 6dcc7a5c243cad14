/*
 * Answers a tower's attack by throwing a bomb, an ice bomb or a shell. Each tower follows the same
 * path: it turns the turret to the target, takes a projectile at the point that the aiming
 * returns, fills in its damage and other numbers from the tower's stats, and only then sends it
 * off. The projectile does the rest, and the turret kicks last.
 */
#include "battle/towers/kinds/artillery_towers.h"

#include "battle/towers/projectiles/bombs.h"
#include "battle/towers/projectiles/missile_templates.h"
#include "battle/towers/projectiles/projectile.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_status_effects.h"
#include "core/pools/object_pool_manager.h"
#include "engine/data/archive.h"
#include "engine/physics/body.h"

namespace orsk {
namespace {

// Added to a direction of length 1, it tilts a level throw up by about 27 degrees.
constexpr Vec3 IceThrowSlant{0, 0.5f, 0};

// The prefab must have a Kind on its root object, as the result is used without a check.
template <class Kind> Kind& TakeGrenade(const Template& prefab, Vec3 position) {
    return *ObjectPoolManager::Instance()->GetObject(prefab, position).Get<Kind>();
}

} // namespace

void BombTower::Settings::Fields(Archive& a) { a("flightSeconds", flightSeconds)("edgeDamage", edgeDamage); }

BombTower::BombTower(const Settings& authored) : settings(authored) {
    tower.OnAttackReady.Add(*this, [this](const Object& target) { SpawnBomb(target.Position()); });
}

void BombTower::SpawnBomb(Vec3 targetPosition) {
    const Template& prefab = *tower.towerStatusEffectController->GetProjectileForStatusEffect();
    Bomb& bomb = TakeGrenade<Bomb>(prefab, turret.AimAt(targetPosition));
    bomb.maxDamageAmount = tower.Stats.Damage;
    // With a damage of 40 and an edgeDamage of 0.5, the bomb deals between 40 and 20.
    bomb.minDamageAmount = tower.Stats.Damage * settings.edgeDamage;
    bomb.tower = object;
    // The bomb gets a position and not the target itself, so an enemy that walks on can leave the
    // blast.
    bomb.ThrowBombAtTarget(targetPosition, settings.flightSeconds);
    turret.Kick();
}

void SlowDownTower::Settings::Fields(Archive& a) {
    a.Require("iceBombPrefab", iceBombPrefab)("throwForce", throwForce);
    a("slowRatio", slowRatio).Require("slowDuration", slowDuration);
}

SlowDownTower::SlowDownTower(const Settings& authored) : settings(authored) {
    tower.OnAttackReady.Add(*this, [this](const Object& target) { SpawnAndThrowBomb(target.Position()); });
}

void SlowDownTower::SpawnAndThrowBomb(Vec3 targetPosition) {
    const Vec3 from = turret.AimAt(targetPosition);
    IceBomb& bomb = TakeGrenade<IceBomb>(*settings.iceBombPrefab, from);
    // More than all of its speed would send an enemy backwards.
    const float slowRatio = Min(tower.PositiveStatOr(StatType::SlowRatio, settings.slowRatio), 1);
    bomb.SetSlowDownParameters(slowRatio, settings.slowDuration);
    bomb.SetDamageAmount(tower.Stats.Damage);
    // The distance is normalized away, so near and far targets get the same force. The slant is
    // added afterwards and makes the throw a little faster: a level one with a force of 15 leaves
    // at about 16.8.
    bomb.body.velocity = ((targetPosition - from).Normalized() + IceThrowSlant) * settings.throwForce;
    turret.Kick();
}

void AirStrikeTower::Settings::Fields(Archive& a) {
    a.Require("projectilePrefab", projectilePrefab)("arcHeight", arcHeight)("travelTime", travelTime);
}

AirStrikeTower::AirStrikeTower(const Settings& authored) : settings(authored) {
    tower.OnAttackReady.Add(*this, &AirStrikeTower::LaunchStrike);
}

void AirStrikeTower::LaunchStrike(Object& target) {
    Projectile& shell =
        TakeProjectile(*settings.projectilePrefab, object, tower.Stats.Damage, turret.AimAt(target.Position()));
    // A tower without the stat falls back to 1, which leaves the fallout damage as it is.
    shell.falloutDamageMultiplier = tower.GetEffectiveStat(StatType::FalloutDamage, 1);
    shell.LaunchParabola(target, settings.arcHeight, settings.travelTime);
    turret.Kick();
}

} // namespace orsk
