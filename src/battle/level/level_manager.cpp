#include "battle/level/level_manager.h"

#include "battle/level/level_definition.h"
#include "core/rewards/reward_tables.h"

namespace orsk {

void LevelManager::Started() {}

void BuildLevelSession(const LevelDefinition& level) {
    LevelManager& manager = NewObject("LevelManager").Add<LevelManager>();
    manager.rewardConfigs = level.rewardConfigs;
    manager.bossRushRewardData = level.bossRushRewardData;
}

} // namespace orsk
