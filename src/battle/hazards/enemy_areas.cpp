#include "battle/hazards/enemy_areas.h"

#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
#include "engine/physics/queries.h"

namespace orsk {

Snapshot<EnemyMotor> EnemyArea::EnemiesInArea() const {
    Snapshot<EnemyMotor> enemies;
    for (const Collider& collider : Overlap(Get<Collider>()->WorldShape(), Layer::Enemy)) {
        if (EnemyMotor* enemy = collider.Get<EnemyMotor>()) {
            enemies.Add(*enemy);
        }
    }
    return enemies;
}

void EnemyArea::WatchEdge() {
    const auto tell = [this](void (EnemyArea::*hook)(EnemyMotor&)) {
        return [this, hook](Collider& other) {
            if (EnemyMotor* enemy = other.Get<EnemyMotor>(); enemy && enemy->IsInPlay()) {
                (this->*hook)(*enemy);
            }
        };
    };
    Collider& collider = Get<Collider>()->Touch(Layer::Enemy);
    collider.OnEnter.Add(*this, tell(&EnemyArea::Entered));
    collider.OnExit.Add(*this, tell(&EnemyArea::Left));
}

void PulsingEnemyArea::StartPulsing() {
    if (!pulsing) {
        Run(pulsing, Pulse());
    }
}

Routine PulsingEnemyArea::Pulse() {
    // Whoever spawns the area sets its interval after it is enabled.
    co_await EndOfFrame();
    while (true) {
        co_await Seconds(Interval());
        for (EnemyMotor& enemy : EnemiesInArea()) {
            if (enemy.IsInPlay()) {
                Affect(enemy);
            }
        }
    }
}

void EnemyDamageArea::Affect(EnemyMotor& enemy) { enemy.TakeDamage(damageAmount, DamageType::Regular); }

void EnemyHealArea::Affect(EnemyMotor& enemy) { enemy.Heal(healAmount); }

void EnemySpeedArea::ActivateEffect(EnemyMotor& enemy) const { enemy.speedModifier->ApplySlow(-speedRatio, duration); }

void EnemySlowArea::Disabled() {
    for (EnemyMotor& enemy : EnemiesInArea()) {
        Left(enemy);
    }
}

void EnemySlowArea::Entered(EnemyMotor& enemy) {
    if (useTrigger) {
        enemy.SetMovementSpeed(enemy.GetMovementSpeed() * slowMultiplier);
    }
}

void EnemySlowArea::Left(EnemyMotor& enemy) {
    if (useTrigger) {
        enemy.SetMovementSpeed(enemy.GetOriginalMovementSpeed());
    }
}

void EnemyHitObject::Entered(EnemyMotor& enemy) {
    Log::Trace("{0}", enemy.object.name);
    enemy.TakeDamage(DamageAmount, DamageType::Regular);
}

} // namespace orsk
