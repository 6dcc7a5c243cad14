/*
 * Finds a reward table by the level index it carries, not by its place in the list; null entries
 * are skipped and the first match wins.
 */
#include "progress/campaign/level_reward_database.h"

#include "engine/data/archive.h"

namespace orsk {

const LevelRewardSO* LevelRewardDatabaseSO::GetByIndex(int levelIndex) const {
    for (const LevelRewardSO* rewards : allLevels) {
        if (rewards && rewards->LevelIndex == levelIndex) {
            return rewards;
        }
    }
    return nullptr;
}

void LevelRewardDatabaseSO::Fields(Archive& a) { a("allLevels", allLevels); }

} // namespace orsk
