/*
 * Changes an enemy's speed, stuns it, or has it heal its neighbours. Slow and stun both write the
 * motor's `movementSpeed` and leave a routine to restore it, and both restore it through
 * `RemoveSlow`. Healing instead loops until the component is disabled, with a list of the lives
 * already served.
 */
#include "battle/enemies/effect_modifiers.h"

#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"

namespace orsk {

SpeedModifier::SpeedModifier(EnemyMotor& enemy) : enemyMotor(enemy) {
    OnSlow.Add(enemy, &EnemyMotor::SpawnEffectFloatingText);
}

void SpeedModifier::ApplySlow(float slowRatio, float duration) {
    if (enemyMotor.IsInPlay()) {
        SetRatio(slowRatio);
        // Earlier timers keep running: a slow of 5 seconds, renewed after 3 for another 5, still
        // ends at 5.
        Run(Restore(duration));
        OnSlow();
    }
}

void SpeedModifier::SetRatio(float ratio) {
    slownessRatio = ratio;
    // Reckoned from `spawnSpeed`, so slows replace each other and don't multiply: at 4, a ratio of
    // 0.3 gives 2.8, and 0.5 after it gives 2.
    enemyMotor.movementSpeed = (1 - ratio) * enemyMotor.spawnSpeed;
    enemyMotor.OnMotionChanged();
}

void SpeedModifier::Disabled() {
    slownessRatio = 0;
    enemyMotor.OnMotionChanged();
}

Routine SpeedModifier::Restore(float duration) {
    co_await Seconds(duration);
    RemoveSlow();
}

void StunModifer::ApplyStun(float duration) {
    if (enemyMotor.IsInPlay()) {
        enemyMotor.movementSpeed = 0;
        enemyMotor.animator->SetBool("stun", true);
        Run(Restore(duration));
        OnStun(duration);
    }
}

void StunModifer::RemoveStun() {
    enemyMotor.speedModifier->RemoveSlow();
    enemyMotor.animator->SetBool("stun", false);
}

Routine StunModifer::Restore(float duration) {
    co_await Seconds(duration);
    RemoveStun();
}

void HealModifier::StartHealing() {
    if (!healing) {
        Run(healing, HealAround());
    }
}

void HealModifier::Disabled() {
    healing.Stop();
    healedEnemies.clear();
}

Routine HealModifier::HealAround() {
    while (true) {
        // Erasing keeps the order of the rest, which the binary search below depends on.
        std::erase_if(healedEnemies, [](const EnemyLife& healed) { return !healed.Get(); });
        // In order, so that a crowd around it is looked up rather than searched once for each.
        const std::ptrdiff_t sorted = std::ssize(healedEnemies);
        for (EnemyMotor& enemy : Overlap<EnemyMotor>(Position(), settings.healRange, Layer::Enemy)) {
            const EnemyLife life(enemy);
            if (&enemy.object == &object ||
                std::binary_search(healedEnemies.begin(), healedEnemies.begin() + sorted, life)) {
                continue;
            }
            if (settings.healParticlePrefab) {
                Instantiate(*settings.healParticlePrefab, enemy.Position());
            }
            enemy.Heal(settings.healAmount);
            // Goes behind the sorted part, which the search doesn't read in this pass; the sort
            // after the loop takes it in for the next.
            healedEnemies.push_back(life);
        }
        std::ranges::sort(healedEnemies);
        co_await Seconds(settings.healInterval);
    }
}

} // namespace orsk
