/*
 * Names the archive fields of the reward tables and picks a level's rows for a difficulty.
 * GetRewardsFor prefers the unified rows and otherwise looks for the table of that difficulty.
 * Check reports tower ids that lead to no definition.
 */
#include "core/rewards/reward_tables.h"

#include "core/definitions/definition_database.h"
#include "engine/data/archive.h"

namespace orsk {

void LevelRewardEntry::Fields(Archive& a) {
    a.Require("resourceType", resourceType)("isGuaranteed", isGuaranteed)("dropChance", dropChance);
    a("fixedAmount", fixedAmount)("useMinMax", useMinMax)("minAmount", minAmount)("maxAmount", maxAmount);
    a("showInPreview", showInPreview);
}

void DifficultyRewardData::Fields(Archive& a) { a("difficulty", difficulty)("rewardEntries", rewardEntries); }

const std::vector<LevelRewardEntry>& LevelRewardSO::GetRewardsFor(MapDiffuculty difficulty) const {
    // The function returns a reference, so the empty answer has to outlive the call; a local list
    // would dangle.
    static const std::vector<LevelRewardEntry> none;
    // Setting useUnified is not enough by itself: with no base rows the search goes on to the
    // tables per difficulty, of which the first match counts.
    if (useUnified && !baseRewardEntries.empty()) {
        return baseRewardEntries;
    }
    const auto table = std::ranges::find(rewardsPerDifficulty, difficulty, &DifficultyRewardData::difficulty);
    return table == rewardsPerDifficulty.end() ? none : table->rewardEntries;
}

void LevelRewardSO::Fields(Archive& a) {
    a("LevelIndex", LevelIndex)("baseRewardEntries", baseRewardEntries)("useUnified", useUnified);
    a("rewardsPerDifficulty", rewardsPerDifficulty)("CompletionXP", CompletionXP);
    a("UnlockTowerIDs", UnlockTowerIDs)("UnlockHeroIDs", UnlockHeroIDs);
}

void LevelRewardSO::Check(Problems& problems) const {
    for (const std::string& id : UnlockTowerIDs) {
        problems.Require(FindDefinition(id, EntityType::Tower), "unlocks the unknown tower {0}", id);
    }
}

void BossRushRewardThreshold::Fields(Archive& a) { a("waveThreshold", waveThreshold)("rewards", rewards); }

void BossRushRewardData::Fields(Archive& a) { a("bossRushRewardTable", bossRushRewardTable); }

void LoseRewardSO::Fields(Archive& a) { a("loseRewards", loseRewards); }

} // namespace orsk
