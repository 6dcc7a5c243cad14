/*
 * Turns an enemy's death into announced drops. `HandleEnemyDeath` walks the rows of the enemy's
 * loot table, lets `Roll` settle the amount of each, and passes what is left to `LootEvents`
 * through `Drop`. The enemy's tier and, where there is a `LootModifierManager`, its bonuses scale
 * both chance and amount.
 */
#include "battle/enemies/loot/enemy_loot.h"

#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/enemy_tier.h"
#include "battle/enemies/loot/loot_events.h"
#include "battle/level/session_loot.h"
#include "core/resources/resource_type.h"
#include "core/rewards/reward_expansion.h"
#include "core/rewards/reward_pipeline.h"
#include "engine/data/archive.h"

namespace orsk {

namespace {

bool IsExperience(const LootDataSO::LootData& row) {
    return row.resourceType->Category == ResourceTypeSO::ResourceCategory::XP;
}

} // namespace

void LootDataSO::LootData::Fields(Archive& a) {
    a.Require("resourceType", resourceType).Require("amountRange", amountRange)("dropRate", dropRate);
}

void LootDataSO::Fields(Archive& a) { a("LootDatas", LootDatas); }

void LootDataSO::Check(Problems& problems) const {
    problems.Require(std::ranges::any_of(LootDatas, IsExperience),
                     "it needs a row of experience, which deals the cards");
}

// Each subscription serves a single death; enabling the component again makes the next one.
void EnemyLoot::Enabled() { enemyMotor.OnDeath.AddOnce(*this, &EnemyLoot::HandleEnemyDeath); }

void EnemyLoot::HandleEnemyDeath() const {
    for (const LootDataSO::LootData& row : enemyMotor.InnitData->LootData->LootDatas) {
        const int amount = Roll(row);
        // Catches a failed roll and also an amount that was rounded down to 0.
        if (amount < 1) {
            continue;
        }
        if (!RewardExpansionUtils::IsGenericScroll(row.resourceType->resourceID)) {
            Drop(*row.resourceType, amount);
            continue;
        }
        // A generic scroll is not dropped itself. The resolver turns it into actual rewards, each
        // of which drops with its own amount.
        for (const ResolvedReward& scroll : DefaultRewardResolver().Resolve({{row.resourceType, amount}})) {
            Drop(*scroll.Resource, scroll.Amount);
        }
    }
}

int EnemyLoot::Roll(const LootDataSO::LootData& row) const {
    const auto* bonuses = LootModifierManager::Instance();
    const ResourceTypeSO::ResourceCategory category = row.resourceType->Category;
    const float dropBonus = bonuses ? bonuses->GetDropRateMultiplier(category) : 1;
    // A drop rate of 0.2 with a tier multiplier of 1.5 and a bonus of 2 gives a chance of 0.6, and
    // a value above that drops nothing.
    if (Random().Value() > dropBonus * (tier.GetLootChanceMultiplier() * row.dropRate)) {
        return 0;
    }
    const float amountBonus = bonuses ? bonuses->GetAmountMultiplier(category) : 1;
    // Experience grows by a tier multiplier of its own. With a growth of 1.5 and no bonus, a
    // random 4 becomes 6.
    const float growth = IsExperience(row) ? tier.GetXPMultiplier() : tier.GetLootAmountMultiplier();
    return RoundToInt(amountBonus * (growth * float(row.amountRange.GetRandomValue())));
}

void EnemyLoot::Drop(const ResourceTypeSO& resource, int amount) const {
    LootEvents::TriggerLootDropped({resource, amount, Position(), object});
}

} // namespace orsk
