/*
 * Takes a level through its waves. `CallWave` asks the active strategy for the wave and hands it
 * to the spawner, whose `OnAllGroupsSpawned` leads back to `CompleteSpawning`; that moves on to
 * the next wave and starts the watch for the end of this one. `WaveAlreadyCalled` bars further
 * calls in between, and `currentWaveIndex` keeps naming the wave being spawned until then.
 * `BuildWaves` puts the manager and its helpers together.
 */
#include "battle/waves/wave_manager.h"

#include "battle/cards/card_manager.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/waves/wave_cues.h"
#include "battle/waves/wave_path.h"
#include "battle/waves/wave_spawner.h"
#include "engine/text/log.h"

namespace orsk {

void WaveManager::Created() { waveSpawner->OnAllGroupsSpawned.Add(*this, &WaveManager::CompleteSpawning); }

void WaveManager::Started() {
    if (CardManager* hand = CardManager::Instance()) {
        hand->OnTowerCardSelected.Add(*this, &WaveManager::ShowNextWavePaths);
    }
    ShowNextWavePaths();
    if (!GetActiveStrategy().IsReady()) {
        Log::Warning("[WaveManager] No active strategy or strategy not ready! Make sure WaveDataSO is configured and "
                     "generated.");
    }
}

// The order is the rule: endless data wins over boss rush data, and both win over a campaign. The
// campaign strategy is also the fallback when nothing is set, so callers must ask `IsReady`.
const IWaveGenerationStrategy& WaveManager::GetActiveStrategy() const {
    if (endlessStrategy.endlessWaveDatabase) {
        return endlessStrategy;
    }
    if (bossRushStrategy.bossRushWaveData) {
        return bossRushStrategy;
    }
    return campaignStrategy;
}

bool WaveManager::CanSpawnNextWave() const {
    return GetActiveStrategy().IsReady() && GetActiveStrategy().HasMoreWaves(currentWaveIndex);
}

// Builds the wave anew for each caller, so a changed multiplier or a new reinforcement shows at
// the next call.
std::optional<Wave> WaveManager::GetCurrentWave() const {
    std::optional<Wave> wave =
        CanSpawnNextWave() ? GetActiveStrategy().GenerateWave(CurrentWaveNumber()) : std::nullopt;
    if (!wave) {
        Log::Trace("[WaveManager] Failed to get wave! Strategy not ready. CurrentWaveIndex: {0}", currentWaveIndex);
        return {};
    }
    // At a multiplier of 1.5, four ordinary enemies become six, while a boss stays single. A small
    // group can round down to 0; it stays in the list, and the spawner skips it.
    for (PathGroup& part : wave->pathGroups) {
        for (EnemyGroup& group : part.enemyGroups) {
            group.count =
                group.enemyInnitData->IsBoss ? group.count : RoundToInt(float(group.count) * EnemyCountMultiplier);
        }
    }
    // Added after the scaling, so reinforcements come in the number that was asked for.
    for (const Reinforcement& extra : reinforcements) {
        wave->Add(*extra.path, *extra.kind, extra.count);
    }
    return wave;
}

void WaveManager::AddEnemyGroupNextWave(const WavePath& path, const EnemyInnitDataSO& enemyInnitData, int count) {
    if (CanSpawnNextWave()) {
        reinforcements.push_back({path, enemyInnitData, count});
    } else {
        Log::Info("Current wave is null. Cannot add enemy group.");
    }
}

void WaveManager::AddEnemyGroupPermanently(const WavePath& /*path*/, const EnemyInnitDataSO& /*enemyInnitData*/,
                                           int /*count*/) {
    Log::Warning("[WaveManager] AddEnemyGroupPermanently is deprecated. Use WaveDataSO editor instead.");
}

void WaveManager::ShowNextWavePaths() {
    HideAllVisiblePaths();
    const Wave wave = GetCurrentWave().value_or(Wave{});
    for (const PathGroup& part : wave.pathGroups) {
        if (CountEnemies(part.enemyGroups) > 0) {
            currentVisiblePaths.push_back(part.path);
        }
    }
}

void WaveManager::CallWave() {
    // Tests and sets the flag in one step, so a call during spawning returns before any event is
    // raised.
    if (std::exchange(WaveAlreadyCalled, true)) {
        return;
    }
    OnWaveCalled();
    const std::optional<Wave> wave = GetCurrentWave();
    if (!wave) {
        // Asking for one wave more than there are is no fault of the level.
        Log::Write(GetActiveStrategy().IsReady() ? LogLevel::Warning : LogLevel::Error,
                   "[WaveManager] Failed to get wave! Strategy not ready or waves list empty.");
        // Without this, a failed call would block later ones, since no spawning follows that could
        // clear the flag.
        WaveAlreadyCalled = false;
        return;
    }
    // The last wave's watch would take a gap in this one for its end.
    endWatch.Stop();
    if (CurrentWaveNumber() >= TotalWaves()) {
        OnLastWaveSpawned();
    }
    OnWaveStart();
    // Must come before `SpawnWave`, which completes at once if there is nothing to spawn:
    // `ShowNextWavePaths` would then count these reinforcements toward the following wave. A
    // failed call returns earlier and keeps them.
    reinforcements.clear();
    waveSpawner->SpawnWave(*wave);
}

void WaveManager::CompleteSpawning() {
    WaveAlreadyCalled = false;
    OnWaveSpawnCompleted();
    Run(endWatch, WatchForEnd());
    // Raised before the event and the path display, as both are about the coming wave: when wave 1
    // has spawned, the index becomes 1 and listeners get the number 2.
    ++currentWaveIndex;
    OnWaveIndexChanged(CurrentWaveNumber());
    if (showNextWavePathsAutomatically) {
        ShowNextWavePaths();
    }
}

Routine WaveManager::WatchForEnd() {
    // Survivors of an overtaken wave are children too, so the later wave does not end until they
    // are gone.
    co_await Until([this] { return spawnedEnemies->ChildCount() == 0; });
    OnWaveEnd();
}

// Works without a manager as well; then nothing is scored, but the enemy is still cleared away.
// One without a `Poolable` has no pool to go back to and is destroyed.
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
    // `Created` subscribes to waveSpawner, so it must not run until that has been set below.
    auto& waves = root.Add<WaveManager>();
    waves.campaignStrategy.waveData = sources.campaign;
    waves.endlessStrategy.endlessWaveDatabase = sources.endless;
    waves.endlessStrategy.bossWaveDatabase = sources.endlessBosses;
    waves.endlessStrategy.bossWaveEvery = sources.bossWaveEvery;
    waves.bossRushStrategy.bossRushWaveData = sources.bossRush;
    waves.spawnedEnemies = root.AddChild("Enemies");
    waves.waveSpawner = root.Add<WaveSpawner>(waves);
    waves.waveSpawner->globalTimeBetweenSpawns = sources.globalTimeBetweenSpawns;
    waves.waveSpawner->timeBetweenEnemyGroups = sources.timeBetweenEnemyGroups;
    root.Add<WaveAnnouncer>(waves);
    root.Add<WaveTutorialCues>(waves);
    return waves;
}

} // namespace orsk
