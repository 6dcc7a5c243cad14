/*
 * Turns the attack call that the strategies share into the action of one weapon. Those that throw
 * or shoot pass on the target or its position, if it is still active. The beam and the lightning
 * are only switched on, and then choose and follow targets themselves. The rocket strategy is its
 * own weapon and picks its enemies here.
 */
#include "battle/towers/kinds/attack_strategies.h"

#include "battle/towers/projectiles/missile_templates.h"
#include "battle/towers/projectiles/projectile.h"
#include "battle/towers/tower.h"
#include "engine/data/archive.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"

namespace orsk {

void TowerProjectileAttackStrategy::Attack(Object& target) {
    if (target.IsActive()) {
        ProjectileLauncher& launcher = weapon.ReturnActiveLauncher();
        // This shoots at once from the newest launcher, with no volley and no wait. Launch doesn't
        // move the turret, so the animation is called for separately.
        launcher.Launch(target);
        launcher.FireTowerAnimation();
    }
}

void BombAttackStrategy::Attack(Object& target) {
    if (target.IsActive()) {
        weapon.SpawnBomb(target.Position());
    }
}

void IceAttackStrategy::Attack(Object& target) {
    if (target.IsActive()) {
        weapon.SpawnAndThrowBomb(target.Position());
    }
}

void BeamAttackStrategy::Attack(Object& target) {
    // A beam that is on looks after its own target.
    if (BeamLauncher& beam = weapon.GetActiveBeamLauncher(); target.IsActive() && !beam.IsActive()) {
        beam.ActivateBeam();
    }
}

// Lightning that is already on is left alone, so repeated attacks don't start it again.
void TeslaAttackStrategy::Attack(Object& /*target*/) {
    if (!weapon.launcher.IsActive()) {
        weapon.launcher.ActivateBeams();
    }
}

void GroundSlamAttackStrategy::Attack(Object& target) { Get<Tower>()->InvokeAttack(target); }

void HomingRocketAttackStrategy::Settings::Fields(Archive& a) {
    a.Require("projectilePrefab", projectilePrefab)("rockets", rockets)("flightSeconds", flightSeconds);
    a("projectileCooldown", projectileCooldown);
}

// The given target is not used. Living enemies in range are gathered afresh, and with none there
// is no volley, no kick and no cooldown.
void HomingRocketAttackStrategy::Attack(Object& /*target*/) {
    Snapshot<Object> enemies;
    for (const IDamagable& enemy : Overlap<IDamagable>(Position(), tower.Stats.Range, tower.Stats.EnemyMask)) {
        if (Object* body = enemy.HasAlive() ? enemy.DamagableTransform() : nullptr) {
            enemies.Add(*body);
        }
    }
    if (enemies.IsEmpty()) {
        return;
    }
    for (int shot = 0; shot < settings.rockets; ++shot) {
        // Each rocket draws from the whole list, so several can go to one enemy: with 2 enemies
        // and 3 rockets, at least one is chosen twice.
        Object& enemy = enemies[Random().Range(0, enemies.Count())];
        TakeProjectile(*settings.projectilePrefab, object, tower.Stats.Damage, turret.muzzle->Position())
            .StartCurvedApproach(&enemy, settings.flightSeconds, true);
    }
    turret.Kick();
    tower.Cooldown->SetCooldown(settings.projectileCooldown);
}

} // namespace orsk
