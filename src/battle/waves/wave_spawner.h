#pragma once

#include "battle/waves/wave.h"
#include "core/common/min_max_pair.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace orsk {

class EnemyMotor;
class WaveManager;

/// Sends a wave's enemies out of the pools, along all its paths at once.
class WaveSpawner final : public Component {
public:
    explicit WaveSpawner(const WaveManager& owner) : manager(owner) {}

    /// The gap after each enemy of a path.
    MinMaxPair<float> globalTimeBetweenSpawns;
    /// The wait after a path's last enemy.
    float timeBetweenEnemyGroups = 0;

    Event<> OnPathStarted;
    Event<> OnBossSpawned;
    /// A path has sent its last enemy. With the number of paths that have not.
    Event<int> OnEnemyGroupSpawned;
    /// Once a wave, from the first path whose wait ends after all have spawned. At once for a wave without enemies.
    Event<> OnAllGroupsSpawned;

    void SpawnWave(const Wave& wave);
    /// One enemy at the start of the path. The wave does not end while it lives.
    EnemyMotor& Spawn(const EnemyInnitDataSO& kind, const WavePath& path, int tier = 1) {
        return *TrySpawn(kind, path, tier);
    }

private:
    /// Null, with an error, when the kind's pool holds something else.
    EnemyMotor* TrySpawn(const EnemyInnitDataSO& kind, const WavePath& path, int tier);
    void Started() override;
    Routine SpawnPathEnemies(PathGroup pathGroup);
    void CompleteIfAllSpawned();

    const WaveManager& manager;
    int totalEnemyGroupsInWave = 0;
    bool hasWaveSpawnCompleted = false;
    std::vector<RoutineHandle> sequences;
};

} // namespace orsk
