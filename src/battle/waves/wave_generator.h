#pragma once

#include "battle/waves/wave_data.h"

namespace orsk {

class EnemyVitalDataSO;

/// Expands a level's rules into its waves, and rates them. Wave numbers count from 1.
namespace WaveGenerator {

/// Rules for a path that is not available are passed over. An empty wave keeps its place.
std::vector<WaveData> GenerateWaves(const WaveDataSO& waveDataSO, const std::vector<std::string>& availablePaths);

bool ShouldSpawnEnemyInWave(const PathEnemyRule& rule, int waveNumber);
int CalculateEnemyTierForWave(const PathEnemyRule& rule, int waveNumber);
int CalculateEnemyCountForWave(const PathEnemyRule& rule, int waveNumber);

float GetTieredPower(const EnemyVitalDataSO& baseData, int tier);
float CalculateWavePower(const WaveData& waveData);
int CalculateWaveEnemyCount(const WaveData& waveData);

} // namespace WaveGenerator

} // namespace orsk
