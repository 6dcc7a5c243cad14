/*
 * Sets up a battle from its parts and gives tests the handles to drive it. Open comes first: it
 * fills castle and waves, which the spawning and castle checks then go through. Enemies take the
 * first road unless a test places them elsewhere, and castle damage is seen by stepping the game
 * and watching the health fall.
 */
#pragma once

#include "battle/castle/castle.h"
#include "battle/castle/castle_health.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_path.h"
#include "battle/waves/wave_spawner.h"
#include "core/pools/object_pool_manager.h"
#include "support/save_test.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

/// A map with its paths, waves and unarmed castles, and nothing else: no interface, tower or hero.
class FieldTest : public SaveTest {
protected:
    void Open(std::string_view mapName = "tutorial", WaveSources sources = {}) {
        const auto& map = Assets::Get<LevelMap>(mapName);
        if (!sources.campaign && !sources.endless && !sources.bossRush) {
            sources.campaign = Assets::Find<WaveDataSO>(mapName);
        }
        // These stats are changed in place before the castles are built, so a derived test has to
        // set armed before it calls Open.
        auto& stats = Assets::Get<CastleStats>("Castle");
        stats.projectilePrefab = armed ? stats.projectilePrefab : nullptr;
        stats.MaxHealth = 1e6;
        NewObject("Pools").Add<ObjectPoolManager>();
        castle = BuildCastles(map).front();
        BuildLevelLayout(map);
        waves = BuildWaves(sources);
        Step();
    }

    static const EnemyInnitDataSO& Kind(std::string_view name) { return Assets::Get<EnemyInnitDataSO>(name); }
    static const WavePath& Road(int index = 0) { return *LevelModifier::Instance()->paths[index]; }
    EnemyMotor& Spawn(std::string_view kind, int tier = 1) {
        return waves->waveSpawner->Spawn(Kind(kind), Road(), tier);
    }
    /// A few steps short of the gate.
    EnemyMotor& SpawnNearGate(std::string_view kind) {
        EnemyMotor& enemy = Spawn(kind);
        // The lane is picked once and kept, so that the place and the facing come from the same
        // one. It needs at least three points: with ten, the enemy stands on index 7 and looks at
        // index 8.
        const std::span<const Vec3> lane = Road().GetRandomPath();
        enemy.object.SetPosition(lane[lane.size() - 3]);
        enemy.object.LookAt(lane[lane.size() - 2]);
        enemy.StartFromNearestForwardWaypoint();
        return enemy;
    }
    static void Kill(EnemyMotor& enemy) { enemy.TakeDamage(1e9f, DamageType::Regular); }
    static void KillAll() {
        for (EnemyMotor& enemy : FindAll<EnemyMotor>()) {
            Kill(enemy);
        }
    }
    bool CastleIsHitWithin(float seconds) {
        // Health is read at the call, so earlier damage does not count.
        const float before = castle->CurrentHealth;
        return StepUntil([&] { return castle->CurrentHealth < before; }, seconds);
    }

    bool armed = false;
    Ref<CastleHealthComponent> castle;
    Ref<WaveManager> waves;
};

} // namespace orsk
