/*
 * Turns a wave number into enemy groups and the paths they take, for three modes. Campaign and
 * boss rush read a fixed list and give nothing for a number outside it. Endless draws from its
 * pools the first time a number comes up and remembers the draw, so that a repeated call plays the
 * same asset. Campaign and endless look up each path by id, while boss rush uses the level's first
 * path.
 */
#include "battle/waves/wave_strategies.h"

#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_path.h"
#include "engine/math/random.h"
#include "engine/text/log.h"

namespace orsk {

namespace {

constexpr int HighestListedTier = 30;

/// A part whose path the level lacks is left out, and reported with `complaint`.
Wave OnScenePaths(const std::vector<PathGroupData>& parts, std::string_view complaint) {
    Wave wave;
    for (const PathGroupData& part : parts) {
        if (const WavePath* path = PathResolver::ResolvePath(part.pathID)) {
            wave.pathGroups.push_back({path, part.enemyGroups});
        } else {
            Log::Warning(complaint, part.pathID);
        }
    }
    return wave;
}

// Passing this makes waveNumber - 1 a valid index. Without data the total is 0, so no number
// passes and the null data is not read.
bool IsListed(int waveNumber, int total) { return waveNumber >= 1 && waveNumber <= total; }

} // namespace

std::optional<Wave> CampaignWaveStrategy::GenerateWave(int waveNumber) const {
    if (!IsListed(waveNumber, TotalWaves())) {
        Log::Warning("[CampaignWaveStrategy] Wave {0} not found in WaveDataSO! (Total: {1})", waveNumber, TotalWaves());
        return {};
    }
    return OnScenePaths(waveData->GeneratedWaves()[waveNumber - 1].pathGroups,
                        "[CampaignWaveStrategy] Path with ID '{0}' not found!");
}

int CampaignWaveStrategy::TotalWaves() const { return waveData ? Count(waveData->GeneratedWaves()) : 0; }

int EndlessWaveStrategy::TierOfWave(int waveNumber) { return Max(waveNumber / 3, 0) + 1; }

std::optional<Wave> EndlessWaveStrategy::GenerateWave(int waveNumber) const {
    // A reference into the map, so that a pick made below is stored for the next call.
    Ref<const WaveSO>& picked = drawn[waveNumber];
    if (!picked) {
        // Testing for 0 first avoids a division by zero. With bossWaveEvery at 5, waves 5, 10 and
        // 15 are boss waves.
        const bool isBossWave = bossWaveEvery != 0 && waveNumber % bossWaveEvery == 0;
        picked = Random().Pick(isBossWave ? bossWaveDatabase->bossWaves : endlessWaveDatabase->normalWaves);
        Log::Info("[ENDLESS] {0} wave selected (#{1}) → {2}", isBossWave ? "Boss" : "Normal", waveNumber,
                  picked->AssetName());
    }
    Wave wave =
        OnScenePaths(picked->pathGroups, "[EndlessWaveStrategy] Path ID '{0}' not found in LevelModifier paths!");
    for (PathGroup& part : wave.pathGroups) {
        for (EnemyGroup& group : part.enemyGroups) {
            // Waves 1 and 2 get tier 1, waves 3 to 5 tier 2. Wave 87 gives 87 / 3 + 1 = 30, and
            // later waves stay there.
            group.tier = Min(TierOfWave(waveNumber), HighestListedTier);
        }
    }
    return wave;
}

int EndlessWaveStrategy::TotalWaves() const { return std::numeric_limits<int>::max(); }

// The inherited test would pass even without data, because TotalWaves is a constant here.
bool EndlessWaveStrategy::IsReady() const {
    return endlessWaveDatabase && !endlessWaveDatabase->normalWaves.empty() && bossWaveDatabase &&
           !bossWaveDatabase->bossWaves.empty();
}

std::optional<Wave> BossRushWaveStrategy::GenerateWave(int waveNumber) const {
    if (!IsListed(waveNumber, TotalWaves())) {
        Log::Warning("[BossRushWaveStrategy] Wave {0} not found! (Total: {1})", waveNumber, TotalWaves());
        return {};
    }
    // The whole rush takes one road.
    const LevelModifier* layout = LevelModifier::Instance();
    if (!layout || layout->paths.empty()) {
        Log::Error("[BossRushWaveStrategy] WavePath sahnede bulunamadı!");
        return {};
    }
    return Wave{{{layout->paths.front(), bossRushWaveData->waveList[waveNumber - 1].enemyGroups}}};
}

int BossRushWaveStrategy::TotalWaves() const { return bossRushWaveData ? Count(bossRushWaveData->waveList) : 0; }

} // namespace orsk
