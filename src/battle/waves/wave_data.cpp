/*
 * Reads the wave assets and a level's `WaveSources` out of their archives and reports what could
 * not be played. `Fields` runs first and fills the members; for a campaign, `Loaded` then has
 * `WaveGenerator` expand the rules into waves, and `Check` comes last because it reads that
 * result. The roads of the map tie the parts together: path IDs in rules and in ready-made waves
 * are matched against them by name.
 */
#include "battle/waves/wave_data.h"

#include "battle/enemies/bosses/boss_motor.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/waves/wave_generator.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

void EnemyGroup::Fields(Archive& a) { a.Require("enemyInnitData", enemyInnitData)("count", count)("tier", tier); }

// A negative count is taken as zero, so that it cannot cancel out another group: counts of 3 and
// -2 give 3, not 1.
int CountEnemies(const std::vector<EnemyGroup>& groups) {
    int total = 0;
    for (const EnemyGroup& group : groups) {
        total += Max(group.count, 0);
    }
    return total;
}

void PathGroupData::Fields(Archive& a) { a.Require("pathID", pathID)("enemyGroups", enemyGroups); }

// The three numbers are packed before the call and unpacked after it, both times in the same
// order. With startWave 1, a count of [1, 10, 2] sends one enemy in wave 1, two in wave 3, and ten
// from wave 19 on.
void PathEnemyRule::Fields(Archive& a) {
    // Each growth is written [start, end, waves to a step].
    std::array count{startCount, endCount, waveCountInterval};
    std::array tier{startTier, endTier, waveTierInterval};
    a.Require("enemyData", enemyData)("startWave", startWave)("count", count)("tier", tier);
    std::tie(startCount, endCount, waveCountInterval) = std::tuple_cat(count);
    std::tie(startTier, endTier, waveTierInterval) = std::tuple_cat(tier);
}

void PathSpawnConfiguration::Fields(Archive& a) {
    a.Require("pathID", pathID)("firstIntroduction", firstIntroduction)("enemyRules", enemyRules);
}

void WaveDataSO::Fields(Archive& a) {
    a.Require("map", map)("totalWaves", totalWaves)("pathConfigurations", pathConfigurations);
    // They are all made as the asset is loaded, which is before it is checked.
    if (constexpr int MostWaves = 1000; totalWaves > MostWaves) {
        a.Fail("it has too many waves");
    }
}

// Needs the map with its roads already read. Rules for a road that the map lacks are left out here
// with a warning, and `Check` then names the road as a problem.
void WaveDataSO::Loaded() {
    std::vector<std::string> pathIDs;
    for (const MapRoad& road : map->roads) {
        pathIDs.push_back(road.pathID);
    }
    SetGeneratedWaves(WaveGenerator::GenerateWaves(*this, pathIDs));
}

void WaveDataSO::Check(Problems& problems) const {
    problems.Require(totalWaves > 0, "it has no waves");
    for (const PathSpawnConfiguration& path : pathConfigurations) {
        problems.Require(map->FindRoad(path.pathID), "its map has no road '{0}'", path.pathID);
    }
    // A wave is empty when no path has begun by then: if the first introduction of the only path
    // is 3, waves 1 and 2 are reported.
    for (int i = 0; i < Count(generatedWaves); ++i) {
        problems.Require(WaveGenerator::CalculateWaveEnemyCount(generatedWaves[i]) > 0, "wave {0} is empty", i + 1);
    }
}

void WaveSO::Fields(Archive& a) { a("pathGroups", pathGroups); }

void WaveSO::Check(Problems& problems) const {
    problems.Require(WaveGenerator::CalculateWaveEnemyCount({pathGroups}) > 0, "it is empty");
}

void EndlessWaveDataSO::Fields(Archive& a) { a("normalWaves", normalWaves); }

void BossWaveDatabaseSO::Fields(Archive& a) { a("bossWaves", bossWaves); }

void BossRushWaveEntry::Fields(Archive& a) { a("enemyGroups", enemyGroups); }

void BossRushWaveDataSO::Fields(Archive& a) { a("waveList", waveList); }

void BossRushWaveDataSO::Check(Problems& problems) const {
    // The prefab decides, not the `IsBoss` flag: the cast gives null for a prefab of another type.
    // A boss with a count of 0 does not help its wave.
    const auto isReported = [](const EnemyGroup& group) {
        return group.count > 0 && dynamic_cast<const BossTemplate*>(group.enemyInnitData->EnemyPrefab.Get());
    };
    for (int i = 0; i < Count(waveList); ++i) {
        problems.Require(std::ranges::any_of(waveList[i].enemyGroups, isReported),
                         "wave {0} would never be paid: it has no boss made from a BossTemplate", i + 1);
    }
}

void WaveSources::Fields(Archive& a) {
    a("campaign", campaign)("endless", endless)("endlessBosses", endlessBosses)("bossRush", bossRush);
    a("bossWaveEvery", bossWaveEvery)("globalTimeBetweenSpawns", globalTimeBetweenSpawns);
    a("timeBetweenEnemyGroups", timeBetweenEnemyGroups);
}

void WaveSources::Check(const LevelMap& map, Problems& problems) const {
    problems.Require(campaign || (endless && endlessBosses) || bossRush, "it has no waves");
    problems.Require(!campaign || campaign->map == &map, "its waves were made for another map");
    // The roads of a campaign are checked by its own asset, and boss rush groups name no path,
    // which leaves the two endless pools to be matched with this map.
    if (!endless || !endlessBosses) {
        return;
    }
    for (const auto* pool : {&endless->normalWaves, &endlessBosses->bossWaves}) {
        problems.Require(!pool->empty(), "a pool of endless waves is empty");
        for (const WaveSO* wave : *pool) {
            for (const PathGroupData& part : wave->pathGroups) {
                problems.Require(map.FindRoad(part.pathID), "its map has no road '{0}' for {1}", part.pathID,
                                 wave->AssetName());
            }
        }
    }
}

void RegisterWaveAssets(AssetTypes& types) {
    types.Add<WaveDataSO, WaveSO, EndlessWaveDataSO, BossWaveDatabaseSO, BossRushWaveDataSO>();
}

} // namespace orsk
