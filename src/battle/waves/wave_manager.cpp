#include "battle/waves/wave_manager.h"

#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/waves/wave_cues.h"
#include "battle/waves/wave_path.h"
#include "battle/waves/wave_spawner.h"
#include "engine/text/log.h"

namespace orsk {

void WaveManager::Created() { waveSpawner->OnAllGroupsSpawned.Add(*this, &WaveManager::CompleteSpawning); }

void WaveManager::Started() {
    if (!ActiveStrategy().IsReady()) {
        Log::Warning("[WaveManager] No active strategy or strategy not ready! Make sure WaveDataSO is configured and "
                     "generated.");
    }
}

const IWaveGenerationStrategy& WaveManager::ActiveStrategy() const {
    if (endlessStrategy.endlessWaveDatabase) {
        return endlessStrategy;
    }
    if (bossRushStrategy.bossRushWaveData) {
        return bossRushStrategy;
    }
    return campaignStrategy;
}

bool WaveManager::CanSpawnNextWave() const {
    return ActiveStrategy().IsReady() && ActiveStrategy().HasMoreWaves(currentWaveIndex);
}

std::optional<Wave> WaveManager::GetCurrentWave() const {
    std::optional<Wave> wave = CanSpawnNextWave() ? ActiveStrategy().GenerateWave(CurrentWaveNumber()) : std::nullopt;
    if (!wave) {
        return {};
    }
    for (PathGroup& part : wave->pathGroups) {
        for (EnemyGroup& group : part.enemyGroups) {
            group.count =
                group.enemyInnitData->IsBoss ? group.count : RoundToInt(float(group.count) * EnemyCountMultiplier);
        }
    }
    for (const Reinforcement& extra : reinforcements) {
        wave->Add(*extra.path, *extra.kind, extra.count);
    }
    return wave;
}

void WaveManager::AddEnemyGroupNextWave(const WavePath& path, const EnemyInnitDataSO& enemyInnitData, int count) {
    reinforcements.push_back({path, enemyInnitData, count});
}

void WaveManager::CallWave() {
    if (std::exchange(WaveAlreadyCalled, true)) {
        return;
    }
    OnWaveCalled();
    const std::optional<Wave> wave = GetCurrentWave();
    if (!wave) {
        // Asking for one wave more than there are is no fault of the level.
        Log::Write(ActiveStrategy().IsReady() ? LogLevel::Warning : LogLevel::Error,
                   "[WaveManager] Failed to get wave! Strategy not ready or waves list empty.");
        WaveAlreadyCalled = false;
        return;
    }
    // The last wave's watch would take a gap in this one for its end.
    endWatch.Stop();
    if (CurrentWaveNumber() >= TotalWaves()) {
        OnLastWaveSpawned();
    }
    OnWaveStart();
    reinforcements.clear();
    waveSpawner->SpawnWave(*wave);
}

void WaveManager::CompleteSpawning() {
    WaveAlreadyCalled = false;
    OnWaveSpawnCompleted();
    Run(endWatch, WatchForEnd());
    ++currentWaveIndex;
    OnWaveIndexChanged(CurrentWaveNumber());
}

Routine WaveManager::WatchForEnd() {
    co_await Until([this] { return spawnedEnemies->ChildCount() == 0; });
    OnWaveEnd();
}

void WaveManager::OnEnemyDied(EnemyMotor& enemy) {
    if (WaveManager* waves = Instance(); waves && waves->IsEndlessMode() && !enemy.HasAlive()) {
        ++waves->endlessTotalScore;
    }
    if (auto* poolable = enemy.Get<Poolable>()) {
        poolable->ReturnToPool();
    } else {
        enemy.object.SetActive(false);
        enemy.object.Destroy();
    }
}

WaveManager& BuildWaves(const WaveSources& sources) {
    const Wiring wiring;
    Object& root = NewObject("Waves");
    auto& waves = root.Add<WaveManager>();
    waves.campaignStrategy.waveData = sources.campaign;
    waves.endlessStrategy.endlessWaveDatabase = sources.endless;
    waves.endlessStrategy.bossWaveDatabase = sources.endlessBosses;
    waves.bossRushStrategy.bossRushWaveData = sources.bossRush;
    waves.spawnedEnemies = root.AddChild("Enemies");
    waves.waveSpawner = root.Add<WaveSpawner>(waves);
    root.Add<WaveAnnouncer>(waves);
    root.Add<WaveTutorialCues>(waves);
    return waves;
}

} // namespace orsk
