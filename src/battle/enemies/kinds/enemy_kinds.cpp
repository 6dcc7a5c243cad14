/*
 * Gives the special kinds of enemy their own weapons, and the templates that build them. Exploder,
 * shooter and tank differ in ActivateWeapon, while the healer carries an extra component that is
 * started when it enters play. Each template reads its fields after the shared ones and copies
 * them to the motor in AddMotor, which EnemyTemplate::Build calls before it adds the common parts.
 */
#include "battle/enemies/kinds/enemy_kinds.h"

#include "battle/enemies/damage_listener.h"
#include "battle/enemies/kinds/enemy_projectile.h"
#include "core/pools/object_pool_manager.h"
#include "core/pools/pooled_effect.h"
#include "engine/audio/audio.h"
#include "engine/data/archive.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model_view.h"

namespace orsk {

namespace {

/// What a stomp's effect covers at its own size.
constexpr float StompEffectRadius = 3.3f;

} // namespace

void ExplodeEnemy::Enabled() {
    EnemyMotor::Enabled();
    // Explode hid the model at the end of an earlier life, and a pooled enemy would come back
    // invisible.
    mesh->SetActive(true);
    // Shows the blast when it is killed before its own blow. The event loses its listeners in the
    // pool, so this is repeated for each life.
    OnDeath.AddOnce(*this, &ExplodeEnemy::ShowBlast);
}

void ExplodeEnemy::ActivateWeapon() {
    EnemyMotor::ActivateWeapon();
    Run(Explode());
}

void ExplodeEnemy::ShowBlast() const {
    Instantiate(*explosionVFX, Position());
    Audio::PlayAt("bomb", Position());
}

// The model vanishes at once, but the enemy stays for a second before it leaves the mark and goes.
// Death raises no OnDeath, so the listener added in Enabled does not show a second blast.
Routine ExplodeEnemy::Explode() {
    ShowBlast();
    mesh->SetActive(false);
    damageListener->HideHPBar();
    co_await Seconds(1);
    // Laid before Death, which may hand the enemy to its pool.
    Instantiate(*decalObject, Position());
    Death();
}

void RangedEnemy::ActivateWeapon() {
    // The target may have died or left play since the clip began; then no shot is taken from the
    // pool.
    const Object* aim = HasLivingTarget() ? Target()->DamagableTransform() : nullptr;
    if (!aim) {
        return;
    }
    auto& shot = *ObjectPoolManager::Instance()
                      ->GetObject(*projectilePrefab, projectileSpawnTransform->Position())
                      .Get<EnemyProjectile>();
    if (Position().y > aim->LocalPosition().y) {
        shot.LinearShoot(damage, Target(), projectileSpeed, projectileLifetime);
    } else {
        shot.CurvedShoot(damage, Target(), projectileSpeed, projectileLifetime);
    }
}

void TankMotor::ActivateWeapon() {
    EnemyMotor::ActivateWeapon();
    // The effect is scaled to cover the range: 6.6 over 3.3 plays it at twice its size.
    PlayPooledEffect(*areaVFXPrefab, Position(), range / StompEffectRadius);
}

void ExploderTemplate::Fields(Archive& a) {
    EnemyTemplate::Fields(a);
    a.Require("explosionVFX", explosionVFX).Require("decalObject", decalObject);
}

EnemyMotor& ExploderTemplate::AddMotor(Object& root, ModelView& view) const {
    auto& enemy = root.Add<ExplodeEnemy>();
    enemy.explosionVFX = explosionVFX;
    enemy.decalObject = decalObject;
    // A child of the root that carries the motor, so hiding it leaves the enemy itself active.
    enemy.mesh = view.object;
    return enemy;
}

void HealerTemplate::Fields(Archive& a) {
    EnemyTemplate::Fields(a);
    a("healAmount", healing.healAmount)("healInterval", healing.healInterval)("healRange", healing.healRange);
    a("healParticlePrefab", healing.healParticlePrefab);
}

EnemyMotor& HealerTemplate::AddMotor(Object& root, ModelView& /*view*/) const {
    auto& enemy = root.Add<HealerMotor>();
    enemy.healModifier = root.Add<HealModifier>();
    // Set while the enemy is being built, well before EnterPlay starts the healing.
    enemy.healModifier->settings = healing;
    return enemy;
}

void RangedTemplate::Fields(Archive& a) {
    EnemyTemplate::Fields(a);
    a.Require("projectilePrefab", projectilePrefab);
    a("projectileSpeed", projectileSpeed)("projectileLifetime", projectileLifetime);
}

EnemyMotor& RangedTemplate::AddMotor(Object& root, ModelView& view) const {
    auto& enemy = root.Add<RangedEnemy>();
    enemy.projectilePrefab = projectilePrefab;
    enemy.projectileSpawnTransform = view.Joint("muzzle");
    enemy.projectileSpeed = projectileSpeed;
    enemy.projectileLifetime = projectileLifetime;
    return enemy;
}

void TankTemplate::Fields(Archive& a) {
    EnemyTemplate::Fields(a);
    // The range defaults to 0, which would shrink the stomp's effect to nothing.
    a.Require("areaVFXPrefab", areaVFXPrefab).Require("range", range);
}

EnemyMotor& TankTemplate::AddMotor(Object& root, ModelView& /*view*/) const {
    auto& enemy = root.Add<TankMotor>();
    enemy.areaVFXPrefab = areaVFXPrefab;
    enemy.range = range;
    return enemy;
}

} // namespace orsk
