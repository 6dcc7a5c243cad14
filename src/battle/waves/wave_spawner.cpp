/*
 * Puts the enemies of a wave on the field, with one routine running for each path that sends any.
 * The routines share `totalEnemyGroupsInWave`, the number of paths still spawning, and the flag
 * `hasWaveSpawnCompleted`, which together let a wave report its completion once. `TrySpawn` takes
 * an enemy from the pool and prepares it, for the routines and for the developer commands alike.
 */
#include "battle/waves/wave_spawner.h"

#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/enemy_template.h"
#include "battle/enemies/enemy_tier.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_path.h"
#include "core/pools/object_pool_manager.h"
#include "engine/dev_commands.h"

namespace orsk {

void WaveSpawner::Started() {
    for (const EnemyInnitDataSO& kind : Assets::All<EnemyInnitDataSO>()) {
        DevCommands::Add(*this, "Spawn/" + kind.AssetName(), [this, &kind] {
            if (const WavePath* path = LevelModifier::Instance()->GetRandomPath()) {
                TrySpawn(kind, *path, 1);
            }
        });
    }
}

void WaveSpawner::SpawnWave(const Wave& wave) {
    // A path of the last wave may still be in its closing wait, and must not report for this one.
    for (RoutineHandle& sequence : sequences) {
        sequence.Stop();
    }
    sequences.clear();

    std::vector<PathGroup> parts = wave.pathGroups;
    // Parts that would send nothing are dropped before counting, so the count matches the routines
    // started below.
    std::erase_if(parts, [](const PathGroup& part) { return !part.path || CountEnemies(part.enemyGroups) == 0; });
    hasWaveSpawnCompleted = false;
    // Set in full before the first routine starts; counting up as they start could let an early
    // finisher reach zero too soon.
    totalEnemyGroupsInWave = Count(parts);
    for (PathGroup& part : parts) {
        sequences.push_back(Run(SpawnPathEnemies(std::move(part))));
    }
    // With no routine to report, completion has to be raised here, or the manager would stay
    // locked.
    if (parts.empty()) {
        CompleteIfAllSpawned();
    }
}

// Takes the group by value because the queue points into it and the routine outlives the caller's
// list.
Routine WaveSpawner::SpawnPathEnemies(PathGroup pathGroup) {
    OnPathStarted();
    std::vector<const EnemyGroup*> queue;
    for (const EnemyGroup& group : pathGroup.enemyGroups) {
        if (group.count > 0) {
            // One entry for each enemy, so that the shuffle mixes the kinds: counts of 3 and 2
            // make five entries.
            queue.insert(queue.end(), group.count, &group);
        } else {
            Log::Warning("[WaveSpawner] Skipping enemy {0} with count 0", group.enemyInnitData->AssetName());
        }
    }
    Random().Shuffle(queue);
    for (const EnemyGroup* group : queue) {
        const int tier =
            manager.IsEndlessMode() ? EndlessWaveStrategy::TierOfWave(manager.CurrentWaveNumber()) : group->tier;
        if (TrySpawn(*group->enemyInnitData, *pathGroup.path, tier)) {
            co_await Seconds(globalTimeBetweenSpawns.GetRandomValue());
        }
    }
    // Counted down before the closing wait, so the first wait to end after the last path has
    // spawned completes the wave. With a wait of 7 seconds, if one path is done at 10 and another
    // at 15, completion comes at 17, and the second path finds the flag set at 22.
    OnEnemyGroupSpawned(--totalEnemyGroupsInWave);
    co_await Seconds(timeBetweenEnemyGroups);
    CompleteIfAllSpawned();
}

void WaveSpawner::CompleteIfAllSpawned() {
    if (totalEnemyGroupsInWave == 0 && !std::exchange(hasWaveSpawnCompleted, true)) {
        OnAllGroupsSpawned();
    }
}

EnemyMotor* WaveSpawner::TrySpawn(const EnemyInnitDataSO& kind, const WavePath& path, int tier) {
    const Pose start = path.SpawnTransform().WorldPose();
    Object* taken =
        ObjectPoolManager::Instance()->GetObject(kind.PoolKey, start.position, start.rotation, kind.EnemyPrefab);
    EnemyMotor* spawned = taken ? taken->Get<EnemyMotor>() : nullptr;
    if (!spawned) {
        Log::Error("[WaveSpawner] Failed to spawn enemy: {0}", kind.AssetName());
        if (taken) {
            taken->Get<Poolable>()->ReturnToPool();
        }
        return nullptr;
    }
    taken->name = Format("{0} {1}", kind.AssetName(), Random().Range(0, 1000));
    // `WatchForEnd` counts the children of this object, so the wave cannot end while the enemy is
    // among them.
    taken->SetParent(manager.spawnedEnemies);

    EnemyMotor& enemy = *spawned;
    // The order matters: vitals first, then the tier, then the level's multipliers, which scale
    // the health found at that point. `EnterPlay` follows once the enemy is fully set up.
    enemy.SetVitalParameters(*kind.EnemyVitalData);
    enemy.SetPath(path);
    taken->Get<EnemyTierComponent>()->ApplyTierStats(tier);
    if (!kind.IsBoss) {
        enemy.SetHealth(enemy.currentHealth * manager.HealthMultiplier);
        enemy.ScaleSpeed(manager.SpeedMultiplier);
    }
    enemy.EnterPlay();
    if (kind.IsBoss) {
        OnBossSpawned();
    }
    return spawned;
}

} // namespace orsk
