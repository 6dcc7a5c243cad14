/*
 * Turns the growth rules of a campaign into a list of waves, and adds up the power and the number
 * of enemies of finished waves. `GenerateWaves` goes path by path and, for each wave number from
 * the path's introduction on, has `ExpandPath` make one enemy group from each rule that sends
 * anything. Count and tier grow by the same stepped formula in `Grown`. Nothing is kept between
 * calls.
 */
#include "battle/waves/wave_generator.h"

#include "battle/enemies/enemy_definition.h"
#include "engine/math/scalar.h"
#include "engine/text/log.h"

#include <algorithm>

namespace orsk {

namespace {

// Whole steps only, as the division drops the remainder: from 1 to 10 with an interval of 2, the
// result is 1 after one wave, 2 after two, and 10 from the eighteenth on. The end is a cap and not
// a target, so an end below the start applies at once.
int Grown(int start, int end, int interval, int wavesPassed) {
    return interval <= 0 ? start : Min(start + wavesPassed / interval, end);
}

PathGroupData ExpandPath(const PathSpawnConfiguration& path, int waveNumber) {
    PathGroupData group{path.pathID, {}};
    for (const PathEnemyRule& rule : path.enemyRules) {
        if (const int count = WaveGenerator::CalculateEnemyCountForWave(rule, waveNumber); count > 0) {
            group.enemyGroups.push_back(
                {rule.enemyData, count, WaveGenerator::CalculateEnemyTierForWave(rule, waveNumber)});
        }
    }
    return group;
}

} // namespace

std::vector<WaveData> WaveGenerator::GenerateWaves(const WaveDataSO& waveDataSO,
                                                   const std::vector<std::string>& availablePaths) {
    if (availablePaths.empty()) {
        Log::Error("[WaveGenerator] Available paths list is null or empty!");
        return {};
    }
    // Sized in advance, so that wave n stays at index n - 1 even if no path fills it.
    std::vector<WaveData> waves(Max(waveDataSO.totalWaves, 0));
    for (const PathSpawnConfiguration& path : waveDataSO.pathConfigurations) {
        if (std::ranges::find(availablePaths, path.pathID) == availablePaths.end()) {
            Log::Warning("[WaveGenerator] Path with ID '{0}' not found in available paths!", path.pathID);
            continue;
        }
        // Growth counts from the rule's startWave, not from the path's introduction. A rule with
        // startWave 1, startCount 1 and an interval of 2, on a path introduced in wave 5,
        // therefore opens with 1 + 4 / 2 = 3 enemies.
        for (int number = Max(path.firstIntroduction, 1); number <= Count(waves); ++number) {
            if (PathGroupData group = ExpandPath(path, number); !group.enemyGroups.empty()) {
                waves[number - 1].pathGroups.push_back(std::move(group));
            }
        }
    }
    Log::Trace("[WaveGenerator] Generated {0} waves successfully!", Count(waves));
    return waves;
}

bool WaveGenerator::ShouldSpawnEnemyInWave(const PathEnemyRule& rule, int waveNumber) {
    return waveNumber >= rule.startWave;
}

// Up to startWave the start tier is returned as it is, which keeps a negative number of passed
// waves out of `Grown`.
int WaveGenerator::CalculateEnemyTierForWave(const PathEnemyRule& rule, int waveNumber) {
    return waveNumber <= rule.startWave
               ? rule.startTier
               : Grown(rule.startTier, rule.endTier, rule.waveTierInterval, waveNumber - rule.startWave);
}

int WaveGenerator::CalculateEnemyCountForWave(const PathEnemyRule& rule, int waveNumber) {
    return ShouldSpawnEnemyInWave(rule, waveNumber)
               ? Grown(rule.startCount, rule.endCount, rule.waveCountInterval, waveNumber - rule.startWave)
               : 0;
}

// Tier 1 adds nothing to the base. With attack rate 1, health 10, damage 4, speed 2 and a step of
// 0.5, tier 3 gives 1 + 27 + 4 + 20 = 52.
float WaveGenerator::GetTieredPower(const EnemyVitalDataSO& baseData, int tier) {
    return baseData.AttackRate + (2 * baseData.Health + 1.75f * baseData.Damage) + 2 * baseData.MovementSpeed +
           2 * baseData.Health * (baseData.TierHPStep * float(tier - 1));
}

float WaveGenerator::CalculateWavePower(const WaveData& waveData) {
    float power = 0;
    for (const PathGroupData& path : waveData.pathGroups) {
        for (const EnemyGroup& group : path.enemyGroups) {
            power += GetTieredPower(*group.enemyInnitData->EnemyVitalData, group.tier) * float(group.count);
        }
    }
    return power;
}

int WaveGenerator::CalculateWaveEnemyCount(const WaveData& waveData) {
    int count = 0;
    for (const PathGroupData& path : waveData.pathGroups) {
        count += CountEnemies(path.enemyGroups);
    }
    return count;
}

} // namespace orsk
