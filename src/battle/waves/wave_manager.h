#pragma once

#include "battle/waves/wave_strategies.h"
#include "engine/base/event.h"
#include "engine/scene/singleton.h"

namespace orsk {

class EnemyMotor;
class WaveSpawner;

/// The moments of a wave, in the order in which they come.
struct WaveEventManager {
    /// Also for a call that then fails.
    Event<> OnWaveCalled;
    /// The wave that is being called is the last.
    Event<> OnLastWaveSpawned;
    Event<> OnWaveStart;
    /// From here on the next wave may be called.
    Event<> OnWaveSpawnCompleted;
    /// With the number of the next wave.
    Event<int> OnWaveIndexChanged;
    /// All have spawned and none is left. A wave that the next call overtakes has no end of its own.
    Event<> OnWaveEnd;
};

/// Calls a level's waves and watches for their ends. Winning and losing are decided by its listeners.
class WaveManager final : public Singleton<WaveManager>, public WaveEventManager {
public:
    using Wave = orsk::Wave;
    using PathGroup = orsk::PathGroup;
    using EnemyGroup = orsk::EnemyGroup;

    CampaignWaveStrategy campaignStrategy;
    EndlessWaveStrategy endlessStrategy;
    BossRushWaveStrategy bossRushStrategy;
    Ref<WaveSpawner> waveSpawner;
    /// Holds the living enemies of the waves, and nothing else.
    Ref<Object> spawnedEnemies;

    /// One for each kill in endless mode.
    int endlessTotalScore = 0;
    /// From a call until its wave has finished spawning.
    bool WaveAlreadyCalled = false;
    // None of these touches a boss.
    float EnemyCountMultiplier = 1;
    float SpeedMultiplier = 1;
    float HealthMultiplier = 1;
    /// Keeps `VisiblePaths` up to date as each wave finishes spawning.
    bool showNextWavePathsAutomatically = true;

    static bool HasInstance() { return Instance() != nullptr; }

    /// Does nothing while a wave is spawning.
    void CallWave();
    /// The largest int in endless mode.
    int TotalWaves() const { return GetActiveStrategy().TotalWaves(); }
    bool CanSpawnNextWave() const;
    /// Of the wave being called, and once that has spawned, of the next one.
    int CurrentWaveIndex() const { return currentWaveIndex; }
    int CurrentWaveNumber() const { return currentWaveIndex + 1; }
    bool IsEndlessMode() const { return &GetActiveStrategy() == &endlessStrategy; }
    bool IsBossRush() const { return &GetActiveStrategy() == &bossRushStrategy; }
    /// Wave `CurrentWaveNumber`, with what cards have added; nothing after the last.
    std::optional<Wave> GetCurrentWave() const;
    /// For the next wave that is called, if there is one.
    void AddEnemyGroupNextWave(const WavePath& path, const EnemyInnitDataSO& enemyInnitData, int count);
    /// Refuses, with a warning: what every wave holds is a matter for the level's rules.
    static void AddEnemyGroupPermanently(const WavePath& path, const EnemyInnitDataSO& enemyInnitData, int count);

    /// Makes `VisiblePaths` the paths that the coming wave takes.
    void ShowNextWavePaths();
    void HideAllVisiblePaths() { currentVisiblePaths.clear(); }
    const std::vector<Ref<const WavePath>>& VisiblePaths() const { return currentVisiblePaths; }

    /// Takes an enemy that has left play back to its pool.
    static void OnEnemyDied(EnemyMotor& enemy);

private:
    struct Reinforcement {
        Ref<const WavePath> path;
        Ref<const EnemyInnitDataSO> kind;
        int count;
    };

    void Created() override;
    void Started() override;
    const IWaveGenerationStrategy& GetActiveStrategy() const;
    void CompleteSpawning();
    Routine WatchForEnd();

    int currentWaveIndex = 0;
    std::vector<Reinforcement> reinforcements;
    std::vector<Ref<const WavePath>> currentVisiblePaths;
    RoutineHandle endWatch;
};

/// Makes the manager, its spawner, the container of enemies, the banners and the tutorial's cues.
/// The scene also needs `BuildLevelLayout` and an `ObjectPoolManager`.
WaveManager& BuildWaves(const WaveSources& sources);

} // namespace orsk
