/*
 * Applies area effects to enemies in two ways. Pulsing areas run a routine that waits, queries the
 * collider's shape and calls Affect on whoever is in play; the others subscribe through WatchEdge
 * and react in Entered and Left, with `inside` filtering out repeats.
 */
#include "battle/hazards/enemy_areas.h"

#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
#include "engine/physics/queries.h"

namespace orsk {

Snapshot<EnemyMotor> EnemyArea::EnemiesInArea() const {
    return Overlap<EnemyMotor>(Get<Collider>()->WorldShape(), Layer::Enemy);
}

void EnemyArea::WatchEdge() {
    Collider& collider = Get<Collider>()->Touch(Layer::Enemy);
    collider.OnEnter.Add(*this, &EnemyArea::Enter);
    collider.OnExit.Add(*this, &EnemyArea::Exit);
}

void EnemyArea::Enter(Collider& other) {
    if (EnemyMotor* enemy = other.Get<EnemyMotor>(); enemy && inside.Enter(*enemy)) {
        Entered(*enemy);
    }
}

void EnemyArea::Exit(Collider& other) {
    if (EnemyMotor* enemy = other.Get<EnemyMotor>(); enemy && inside.Leave(*enemy, *Get<Collider>())) {
        Left(*enemy);
    }
}

void PulsingEnemyArea::StartPulsing() {
    // Enabling the area and calls such as StartDamaging both lead here; without the check a second
    // start would disturb the running beat.
    if (!pulsing) {
        Run(pulsing, Pulse());
    }
}

Routine PulsingEnemyArea::Pulse() {
    // Whoever spawns the area sets its interval after it is enabled.
    co_await EndOfFrame();
    while (true) {
        // The wait comes first, so an interval of 2 acts at about 2, 4 and 6 seconds. It is read
        // again each round, so a change counts from the next wait.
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

// A negative slow is a speed-up, hence the turned sign.
void EnemySpeedArea::ActivateEffect(EnemyMotor& enemy) const { enemy.speedModifier->ApplySlow(-speedRatio, duration); }

void EnemySlowArea::Disabled() {
    // Enemies still inside get no exit when the area is disabled, and would stay slow if their
    // speed were not given back here.
    for (EnemyMotor& enemy : EnemiesInArea()) {
        Left(enemy);
    }
    EnemyArea::Disabled();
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
