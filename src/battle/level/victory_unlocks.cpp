/*
 * Applies what a campaign victory opens to the player's record in memory: the next level, the next
 * difficulty and the level's towers. Each function checks the record first, so winning the same
 * level again gives nothing twice.
 */
#include "battle/level/victory_unlocks.h"

#include "core/definitions/definition_database.h"
#include "core/definitions/tower_definition.h"
#include "core/rewards/reward_tables.h"
#include "core/save/first_instance.h"
#include "core/save/meta_save_manager.h"
#include "progress/campaign/difficulty_config.h"
#include "progress/campaign/level_database.h"

namespace orsk {

// The bounds themselves do not count: 0.5 gives one star, 0.6 and 0.75 give two, and 0.8 gives
// three.
int StarsForHealth(float healthRatio) { return 1 + (healthRatio > 0.5f) + (healthRatio > 0.75f); }

void UnlockNextLevel(std::string_view completedLevelId) {
    const LevelDatabase& campaign = LevelDatabase::Get();
    const int next = campaign.IndexOf(completedLevelId) + 1;
    // An unknown id, with index -1, makes next 0 and is turned away, as is the last level, which
    // has none after it.
    if (next > 0 && next < Count(campaign.levels)) {
        PlayerSaveData& save = PlayerSave();
        if (save.unlockedLevelsByDifficulty[save.selectedDifficulty].Add(campaign.levels[next].id)) {
            save.unlockedLevelIds.Add(campaign.levels[next].id);
        }
    }
}

void TryUnlockNextDifficultyChainIfEligible(std::string_view completedLevelId, MapDiffuculty completedOnDifficulty) {
    const std::vector<LevelData>& levels = LevelDatabase::Get().levels;
    MapDiffuculty& highest = PlayerSave().highestUnlockedDifficulty;
    MapDiffuculty next{};
    // The last check keeps the record from moving down when the campaign is finished again on a
    // lower difficulty.
    if (!levels.empty() && levels.back().id == completedLevelId &&
        DifficultyConfig::TryGetNext(completedOnDifficulty, next) && !DifficultyConfig::IsUnlocked(next, highest)) {
        highest = next;
    }
}

void UnlockTowersFromLevelReward(const LevelRewardSO& levelReward, std::vector<RewardEntry>& rewards) {
    const auto& owned = PlayerSave().towerInstances;
    for (const std::string& id : levelReward.UnlockTowerIDs) {
        // Ownership goes by the definition that an instance was made from, so all instances are
        // scanned rather than looked up by key.
        if (std::ranges::any_of(owned, [&](const auto& entry) { return entry.second.DefinitionID == id; })) {
            Log::Info("[EndGamePanelController] Tower {0} already has an instance, skipping unlock.", id);
        } else if (const TowerDefinitionSO* definition = MetaSaveManager::Instance()->towerDatabase->Get(id)) {
            GiveFirstInstance(*definition);
            rewards.push_back({.amount = 1, .resourceTower = definition, .isNewUnlock = true});
        } else if (!id.empty()) {
            Log::Error("[EndGamePanelController] Tower definition not found for ID: {0}", id);
        }
    }
}

} // namespace orsk
