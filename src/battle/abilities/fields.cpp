#include "battle/abilities/fields.h"

#include "battle/enemies/effect_modifiers.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

#include <algorithm>

namespace orsk {

SlowZoneArea::SlowZoneArea(SphereCollider& trigger) : sphere(trigger) {
    trigger.OnEnter.Add(*this, &SlowZoneArea::Enter);
    trigger.OnExit.Add(*this, &SlowZoneArea::Exit);
}

void SlowZoneArea::Place(const Template& zone, Vec3 position, float radius, float slowRatio, float duration) {
    if (auto* area = Instantiate(zone, position).Get<SlowZoneArea>()) {
        area->sphere.SetRadius(radius);
        area->slowRatio = slowRatio;
        area->duration = duration;
    }
}

void SlowZoneArea::Enter(Collider& other) {
    EnemyMotor* enemy = other.Get<EnemyMotor>();
    if (enemy && std::ranges::find(affectedEnemies, enemy, &EnemyLife::Get) == affectedEnemies.end()) {
        enemy->speedModifier->ApplySlow(slowRatio, duration);
        affectedEnemies.emplace_back(*enemy);
    }
}

void SlowZoneArea::Exit(Collider& other) {
    if (EnemyMotor* enemy = other.Get<EnemyMotor>()) {
        enemy->speedModifier->RemoveSlow();
        std::erase_if(affectedEnemies, [enemy](const EnemyLife& slowed) { return slowed.Get() == enemy; });
    }
}

void SlowZoneArea::Disabled() {
    for (const EnemyLife& slowed : std::exchange(affectedEnemies, {})) {
        if (const EnemyMotor* enemy = slowed.Get()) {
            enemy->speedModifier->RemoveSlow();
        }
    }
}

ElectricFieldZone::ElectricFieldZone(Collider& trigger) { trigger.OnEnter.Add(*this, &ElectricFieldZone::Enter); }

void ElectricFieldZone::Enter(Collider& other) {
    if (EnemyMotor* enemy = other.Get<EnemyMotor>()) {
        if (const EnemyLife life(*enemy); std::ranges::find(hurt, life) == hurt.end()) {
            hurt.push_back(life);
            Run(Hurt(life));
        }
    }
}

Routine ElectricFieldZone::Hurt(EnemyLife victim) {
    float timer = 0;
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
    while (true) {
        Instantiate(field, Position());
        co_await Seconds(spawnInterval);
    }
}

} // namespace orsk
