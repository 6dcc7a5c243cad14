/*
 * Thrown explosives that burst on contact. Once taken from the pool, a grenade needs its damage
 * values and a throw; its collider then calls Explode, which gathers the enemies in range, leaves
 * the effect on each to the subclass's Blast, and returns the grenade to its pool.
 */
#include "battle/towers/projectiles/bombs.h"

#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/towers/projectiles/missile_templates.h"
#include "battle/towers/tower_status_effects.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"

namespace orsk {

Grenade::Grenade(const MissileTemplate& recipe, float range) : body(*Get<Body>()), explodeRange(range), data(recipe) {}

void Grenade::Created() { Get<Collider>()->OnEnter.Add(*this, &Grenade::Explode); }

void Grenade::OnGetFromPool() { body.Halt(); }

void Grenade::Explode() {
    // Touching two colliders at once reports twice; the first burst has already deactivated the
    // object.
    if (!object.IsActive()) {
        return;
    }
    const auto caught = Overlap<EnemyMotor>(Position(), explodeRange, Layer::Enemy);
    for (EnemyMotor& enemy : caught) {
        if (enemy.IsInPlay()) {
            Blast(enemy);
        }
    }
    if (!caught.IsEmpty()) {
        data->SoundHit(Position());
    }
    data->ShowHit(Position());
    ReturnToPool();
}

void Grenade::ReturnToPool() const { Get<Poolable>()->ReturnToPool(); }

Bomb::Bomb(const BombTemplate& recipe) : Grenade(recipe, recipe.explodeRange), throwForce(recipe.throwForce) {}

void Bomb::ThrowBombAtTarget(Vec3 targetPosition, float timeToTarget) {
    // Solves d = v·t + g·t²/2 for v. With a target 10 ahead at equal height, 2 seconds and a
    // gravity of 10 downwards, that is 5 forward and 10 up. The time must be above 0.
    body.velocity = (targetPosition - Position()) / timeToTarget - Gravity * (timeToTarget / 2);
}

void Bomb::ThrowBomb(Vec3 direction) { body.AddImpulse(direction * throwForce); }

void Bomb::Blast(EnemyMotor& enemy) {
    if (const auto* effects = tower ? tower->Get<TowerStatusEffectController>() : nullptr) {
        effects->TryApply(StatusEffectType::Freeze, enemy.object, 0, TowerStatusEffectController::Odds::AnyIsCertain);
    }
    // Halfway to the edge, the default damage is 4.25, between 7.5 and 1.
    const float shareOfRange = Distance(Position(), enemy.Position()) / explodeRange;
    enemy.TakeDamage(Lerp(maxDamageAmount, minDamageAmount, shareOfRange), DamageType::Artillery);
}

IceBomb::IceBomb(const IceBombTemplate& recipe) : Grenade(recipe, recipe.explodeRange) {}

void IceBomb::Blast(EnemyMotor& enemy) {
    if (enemy.speedModifier) {
        enemy.speedModifier->ApplySlow(slowRatio, slowDuration);
    }
    enemy.TakeDamage(damageAmount, DamageType::Artillery);
}

} // namespace orsk
