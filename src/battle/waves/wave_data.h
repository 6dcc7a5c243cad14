#pragma once

#include "core/common/min_max_pair.h"
#include "engine/base/ref.h"
#include "engine/data/asset.h"

#include <string>
#include <vector>

namespace orsk {

class AssetTypes;
class EnemyInnitDataSO;
class LevelMap;

/// So many enemies of one kind and tier.
struct EnemyGroup {
    Ref<const EnemyInnitDataSO> enemyInnitData;
    int count = 1;
    int tier = 1;

    void Fields(Archive& a);
};

using EndlessEnemyGroupData = EnemyGroup;

int CountEnemies(const std::vector<EnemyGroup>& groups);

/// The part of a wave that takes one path.
struct PathGroupData {
    std::string pathID;
    std::vector<EnemyGroup> enemyGroups;

    void Fields(Archive& a);
};

/// One wave of a campaign level, as its rules expand: what each path sends.
struct WaveData {
    std::vector<PathGroupData> pathGroups;
};

/// How one kind of enemy grows over a level's waves. An interval is the waves to a step; 0 is no growth.
struct PathEnemyRule {
    Ref<const EnemyInnitDataSO> enemyData;
    int startTier = 1;
    int endTier = 10;
    int waveTierInterval = 3;
    int startWave = 1;
    int startCount = 1;
    int endCount = 10;
    int waveCountInterval = 2;

    void Fields(Archive& a);
};

/// What one path of a campaign level sends, from the wave that first takes it on.
struct PathSpawnConfiguration {
    std::string pathID;
    /// The first wave that takes this path.
    int firstIntroduction = 1;
    std::vector<PathEnemyRule> enemyRules;

    void Fields(Archive& a);
};

/// A campaign level's waves: rules for each path, expanded as the content loads. It is named after its map.
class WaveDataSO final : public Asset {
public:
    Ref<const LevelMap> map;
    int totalWaves = 50;
    std::vector<PathSpawnConfiguration> pathConfigurations;

    const std::vector<WaveData>& GeneratedWaves() const { return generatedWaves; }
    void SetGeneratedWaves(std::vector<WaveData> waves) { generatedWaves = std::move(waves); }

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;

private:
    std::vector<WaveData> generatedWaves;
};

/// A ready-made wave for endless mode.
class WaveSO final : public Asset {
public:
    std::vector<PathGroupData> pathGroups;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// The ordinary waves that endless mode draws from. The shipped one is "EndlessWaves".
class EndlessWaveDataSO final : public Asset {
public:
    std::vector<Ref<const WaveSO>> normalWaves;

    void Fields(Archive& a) override;
};

/// The boss waves that endless mode draws from. The shipped one is "EndlessBosses".
class BossWaveDatabaseSO final : public Asset {
public:
    std::vector<Ref<const WaveSO>> bossWaves;

    void Fields(Archive& a) override;
};

/// The groups of one wave of boss rush.
struct BossRushWaveEntry {
    std::vector<EnemyGroup> enemyGroups;

    void Fields(Archive& a);
};

/// The waves of boss rush, in order and all on one path. The shipped one is "BossRushWaves".
class BossRushWaveDataSO final : public Asset {
public:
    std::vector<BossRushWaveEntry> waveList;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// What a level plays, and at what pace. The source that is set decides the mode.
struct WaveSources {
    Ref<const WaveDataSO> campaign;
    Ref<const EndlessWaveDataSO> endless;
    Ref<const BossWaveDatabaseSO> endlessBosses;
    Ref<const BossRushWaveDataSO> bossRush;
    /// In endless mode; 0 is never.
    int bossWaveEvery = 5;
    /// The gap after each enemy of a path.
    MinMaxPair<float> globalTimeBetweenSpawns{0.7f, 1.3f};
    /// The wait after a path's last enemy.
    float timeBetweenEnemyGroups = 7;

    void Fields(Archive& a);
    /// Reports waves that cannot be played on that map.
    void Check(const LevelMap& map, Problems& problems) const;
};

void RegisterWaveAssets(AssetTypes& types);

} // namespace orsk
