#include "battle/abilities/fields.h"

#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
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
    const auto isListed = [enemy](const Slowed& slowed) {
        return slowed.enemy == enemy && slowed.life == enemy->Life();
    };
    if (enemy && std::ranges::none_of(affectedEnemies, isListed)) {
        enemy->speedModifier->ApplySlow(slowRatio, duration);
        affectedEnemies.push_back({enemy, enemy->Life()});
    }
}

void SlowZoneArea::Exit(Collider& other) {
    if (EnemyMotor* enemy = other.Get<EnemyMotor>()) {
        enemy->speedModifier->RemoveSlow();
        std::erase_if(affectedEnemies, [enemy](const Slowed& slowed) { return slowed.enemy == enemy; });
    }
}

void SlowZoneArea::Disabled() {
    for (const auto& [enemy, life] : std::exchange(affectedEnemies, {})) {
        if (enemy && enemy->IsInPlay(life)) {
            enemy->speedModifier->RemoveSlow();
        }
    }
}

ElectricFieldZone::ElectricFieldZone(Collider& trigger) { trigger.OnEnter.Add(*this, &ElectricFieldZone::Enter); }

void ElectricFieldZone::Enter(Collider& other) {
    if (EnemyMotor* enemy = other.Get<EnemyMotor>()) {
        Run(Hurt(enemy, enemy->Life()));
    }
}

Routine ElectricFieldZone::Hurt(Ref<EnemyMotor> enemy, int life) {
    float timer = 0;
    while (timer < duration && enemy && enemy->IsInPlay(life)) {
        enemy->TakeDamage(damageAmount, DamageType::Regular);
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
