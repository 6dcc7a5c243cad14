/*
 * Carries out the attacks of the two kinds of hero. A melee blow damages its targets at once,
 * while a ranged one launches a HeroProjectile that brings the damage later. Both scale damage by
 * AttackMultiplier, but they treat a critical hit differently.
 */
#include "battle/heroes/hero_kinds.h"

#include "battle/enemies/enemy_motor.h"
#include "battle/heroes/hero_projectile.h"
#include "engine/effects/particle_effect.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"

namespace orsk {
namespace {

constexpr int MostStruck = 20;

} // namespace

void MeleeHero::ActivateWeapon() {
    for (IDamagable& target : Overlap<IDamagable>(Position(), hitCollisionRadius, targetLayer, MostStruck)) {
        // The roll is made per target, so one swing can mix critical and ordinary hits.
        const bool isCrit = Random().Chance(critChance);
        // With damage 10, AttackMultiplier 1 and critAttackMultiplier 2, a critical blow deals 10
        // * (1 + 2) = 30.
        const float amount = damage * AttackMultiplier * (isCrit ? 1 + critAttackMultiplier : 1);
        target.TakeDamage(amount, DamageType::Regular, StatusEffectType::None, isCrit);
        ApplyLifeSteal(amount);
    }
}

void MeleeHero::ActivateAttackFeedback(int index) const {
    if (const auto* feedback = Get<MeleeFeedbackController>()) {
        feedback->ActivateFeedback(index);
    }
}

void RangedHero::ActivateWeapon() {
    BaseHero::ActivateWeapon();
    // A perk that answered the attack may have killed it.
    if (!IsEnemyInPlay()) {
        return;
    }
    const Object& muzzle = leftAttack ? *projectileSpawnTransform2 : *projectileSpawnTransform;
    leftAttack = !leftAttack;
    // The same numbers give a critical shot of 10 * 2 = 20.
    const float amount = damage * AttackMultiplier * (Random().Chance(critChance) ? critAttackMultiplier : 1);
    HeroProjectile& shot = *Instantiate(*projectilePrefab, muzzle.Position(), object.Rotation()).Get<HeroProjectile>();
    // Life steal waits for the shot's OnHit, so a shot that touches no enemy gives none.
    shot.OnHit.Add(*this, &BaseHero::ApplyLifeSteal);
    shot.SetProjectile(currentEnemy->Position(), amount, DamageType::Magic, &currentEnemy->object);
}

void MeleeFeedbackController::ActivateFeedback(int index) const { Feedbacks.at(index)->Restart(); }

void MeleeFeedbackController::Update() {
    if (Input::DevKeyDown(Key::A) && !Feedbacks.empty()) {
        ActivateFeedback(0);
    }
}

} // namespace orsk
