/*
 * Describes a level to the content loader, completes it and reports what it lacks. Fields binds
 * the names used in the file, Loaded fills in wave data that the file left out, and Check judges
 * the completed result. Loaded depends on the mode and the map, so the fields must have been read
 * before it runs.
 */
#include "battle/level/level_definition.h"

#include "battle/hazards/challenge_scheduler.h"
#include "battle/level/campaign_rules.h"
#include "core/common/defaults.h"
#include "core/rewards/reward_tables.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/scene/scenes.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

void LevelDefinition::Fields(Archive& a) {
    a("map", map)("mode", mode)("waves", waves);

    a("rewardConfigs", rewardConfigs)("bossRushRewardData", bossRushRewardData);
    a("challenges", challenges);
}

void LevelDefinition::Loaded() {
    if (mode == GameMode::Endless) {
        FillEmpty(Ref<const EndlessWaveDataSO>(Assets::Find<EndlessWaveDataSO>("EndlessWaves")), waves.endless);
        FillEmpty(Ref<const BossWaveDatabaseSO>(Assets::Find<BossWaveDatabaseSO>("EndlessBosses")),
                  waves.endlessBosses);
    } else if (mode == GameMode::BossRush) {
        FillEmpty(Ref<const BossRushWaveDataSO>(Assets::Find<BossRushWaveDataSO>("BossRushWaves")), waves.bossRush);
    } else if (map) {
        // The waves are looked up by the map's name, not the level's, so campaign levels on one
        // map share them unless their files say otherwise.
        FillEmpty(Ref<const WaveDataSO>(Assets::Find<WaveDataSO>(map->AssetName())), waves.campaign);
    }
}

void LevelDefinition::Check(Problems& problems) const {
    // The wave check needs an actual map, so it is skipped without one; the requirement below then
    // reports the missing map.
    if (map) {
        waves.Check(*map, problems);
    }
    problems.Require(map && !map->castles.empty(), "needs a map with a castle");
    problems.Require(mode != GameMode::BossRush || bossRushRewardData, "a boss rush needs bossRushRewardData");
}

bool IsTutorialLevel() { return Scenes::ActiveName() == "Level_Tutorial"; }

void RegisterLevelAssets(AssetTypes& types) {
    types.Add<LevelDefinition>();
    RegisterCampaignRules(types);
}

} // namespace orsk
