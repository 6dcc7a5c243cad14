/*
 * Acts on enemies through trigger colliders: one zone slows them, another hurts them in ticks, and
 * a spawner drops fields at its own position. Both zones ask a `LivesInside` whether an entry
 * counts, so an enemy with several colliders is not slowed or hurt twice over.
 */
#include "battle/abilities/fields.h"

#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace orsk {

SlowZoneArea::SlowZoneArea(SphereCollider& trigger) : sphere(trigger) {
    trigger.OnEnter.Add(*this, &SlowZoneArea::Enter);
    trigger.OnExit.Add(*this, &SlowZoneArea::Exit);
}

Object& SlowZoneArea::Place(const Template& zone, Vec3 position, float radius, float slowRatio, float duration) {
    Object& placed = Instantiate(zone, position);
    if (auto* area = placed.Get<SlowZoneArea>()) {
        area->sphere.SetRadius(radius);
        area->slowRatio = slowRatio;
        area->duration = duration;
    }
    return placed;
}

void SlowZoneArea::Enter(Collider& other) {
    if (EnemyMotor* enemy = other.Get<EnemyMotor>(); enemy && affectedEnemies.Enter(*enemy)) {
        enemy->speedModifier->ApplySlow(slowRatio, duration);
    }
}

void SlowZoneArea::Exit(Collider& other) {
    if (EnemyMotor* enemy = other.Get<EnemyMotor>(); enemy && affectedEnemies.Leave(*enemy, sphere)) {
        enemy->speedModifier->RemoveSlow();
    }
}

void SlowZoneArea::Disabled() {
    // Lifts the slow from those still inside, for whom `Exit` has not done it. `Get()` is tested
    // because an enemy may be gone while its entry remains.
    for (const EnemyLife& slowed : affectedEnemies.TakeAll()) {
        if (const EnemyMotor* enemy = slowed.Get()) {
            enemy->speedModifier->RemoveSlow();
        }
    }
}

ElectricFieldZone::ElectricFieldZone(Collider& trigger) { trigger.OnEnter.Add(*this, &ElectricFieldZone::Enter); }

void ElectricFieldZone::Enter(Collider& other) {
    if (EnemyMotor* enemy = other.Get<EnemyMotor>(); enemy && hurt.Enter(*enemy)) {
        Run(Hurt(EnemyLife(*enemy)));
    }
}

Routine ElectricFieldZone::Hurt(EnemyLife victim) {
    float timer = 0;
    // With the defaults the hits fall at 0, 0.5 and so on up to 2.5, so at most six of 20, or 120
    // in all. The victim is looked up again after each wait, since it may be gone by then.
    while (timer < duration && victim.Get()) {
        victim.Get()->TakeDamage(damageAmount, DamageType::Regular);
        co_await Seconds(tickInterval);
        timer += tickInterval;
    }
}

void TrailSpawner::Active() {
    if (!dropping) {
        Run(dropping, Drop());
    }
}

Routine TrailSpawner::Drop() {
    // Has no end of its own; `Deactive` stops it through the handle. A changed `spawnInterval`
    // counts from the next wait.
    while (true) {
        Instantiate(field, Position());
        co_await Seconds(spawnInterval);
    }
}

} // namespace orsk
