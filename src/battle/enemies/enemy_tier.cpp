/*
 * Scales health, loot and experience in a straight line with the tier, by steps from the enemy's
 * stats; tiers 0 and 1 change nothing.
 */
#include "battle/enemies/enemy_tier.h"

#include "battle/enemies/damage_listener.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"

namespace orsk {

void EnemyTierComponent::ApplyTierStats(int tier) {
    Tier = Max(tier, 1);
    const EnemyVitalDataSO& vitals = *enemy.EnemyVitalParameters;
    // Starts from the base health, so applying a tier again does not compound: 100 health with a
    // step of 0.2 is 140 at tier 3.
    enemy.SetHealth(vitals.Health * Growth(vitals.TierHPStep));
    UpdateTierText();
}

void EnemyTierComponent::UpdateTierText() const { enemy.damageListener->UpdateTierText(Tier); }

float EnemyTierComponent::GetLootChanceMultiplier() const {
    return Growth(enemy.EnemyVitalParameters->TierLootChanceStep);
}

float EnemyTierComponent::GetLootAmountMultiplier() const {
    return Growth(enemy.EnemyVitalParameters->TierLootAmountStep);
}

float EnemyTierComponent::GetXPMultiplier() const { return Growth(enemy.EnemyVitalParameters->TierXPStep); }

} // namespace orsk
