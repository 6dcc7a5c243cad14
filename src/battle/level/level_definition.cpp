#include "battle/level/level_definition.h"

#include "core/rewards/reward_tables.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/scene/scenes.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

void LevelDefinition::Fields(Archive& a) {
    a("map", map)("mode", mode);

    a("rewardConfigs", rewardConfigs)("bossRushRewardData", bossRushRewardData);
}

void LevelDefinition::Check(Problems& problems) const {
    problems.Require(map && !map->castles.empty(), "needs a map with a castle");
    problems.Require(mode != GameMode::BossRush || bossRushRewardData, "a boss rush needs bossRushRewardData");
}

bool IsTutorialLevel() { return Scenes::ActiveName() == "Level_Tutorial"; }

void RegisterLevelAssets(AssetTypes& types) { types.Add<LevelDefinition>(); }

} // namespace orsk
