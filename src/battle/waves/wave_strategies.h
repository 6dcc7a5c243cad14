#pragma once

#include "battle/waves/wave.h"
#include "engine/base/ordered_map.h"

#include <optional>

namespace orsk {

/// Where the waves of one game mode come from.
class IWaveGenerationStrategy {
public:
    virtual ~IWaveGenerationStrategy() = default;

    /// Counts from 1, and gives the same wave however often it is asked. The source must be ready.
    virtual std::optional<Wave> GenerateWave(int waveNumber) const = 0;
    virtual int TotalWaves() const = 0;
    virtual bool IsReady() const { return TotalWaves() > 0; }
    /// Counts from 0.
    bool HasMoreWaves(int currentWaveIndex) const { return currentWaveIndex < TotalWaves(); }
};

/// Plays a level's expanded waves.
class CampaignWaveStrategy final : public IWaveGenerationStrategy {
public:
    Ref<const WaveDataSO> waveData;

    std::optional<Wave> GenerateWave(int waveNumber) const override;
    int TotalWaves() const override;
};

/// Draws waves from two pools, without end.
class EndlessWaveStrategy final : public IWaveGenerationStrategy {
public:
    Ref<const EndlessWaveDataSO> endlessWaveDatabase;
    Ref<const BossWaveDatabaseSO> bossWaveDatabase;
    /// 0 is never.
    int bossWaveEvery = 0;

    static int TierOfWave(int waveNumber);

    std::optional<Wave> GenerateWave(int waveNumber) const override;
    int TotalWaves() const override;
    bool IsReady() const override;

private:
    mutable OrderedMap<int, Ref<const WaveSO>> drawn;
};

/// Plays a scripted list on the level's first path.
class BossRushWaveStrategy final : public IWaveGenerationStrategy {
public:
    Ref<const BossRushWaveDataSO> bossRushWaveData;

    std::optional<Wave> GenerateWave(int waveNumber) const override;
    int TotalWaves() const override;
};

} // namespace orsk
