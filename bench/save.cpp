/*
 * Measures what a save costs against the least it could cost. One benchmark saves through
 * MetaSaveManager; the other writes the same kind of record as ready-made bytes with a plain
 * stream and a rename, so the gap between them is the work above raw file writing. Both build
 * their record with SaveLateGame before the timed loop starts, and both report its size.
 */
#include "core/definitions/definition_database.h"
#include "core/definitions/tower_definition.h"
#include "core/save/meta_save_manager.h"
#include "core/save/save_store.h"
#include "engine/data/files.h"
#include "game_run.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>

namespace orsk::bench {
namespace {

constexpr int OwnedInstances = 100;
constexpr int CampaignLevels = 12;

/// Saves the record of a player who owns much and has won everything, and returns the file's bytes.
std::string SaveLateGame(const GameRun& run) {
    // The menu's start-up deals the quests and the offers.
    run.Player().Wait(5);
    PlayerSaveData& save = PlayerSave();
    const auto& towers = MetaSaveManager::Instance()->towerDatabase->All();
    // Spells already owned count towards the total: with 10 of them, 90 towers are added. The
    // index wraps round the tower list, and the loop ends only because each copy's InstanceID adds
    // a new entry to the map.
    for (int i = 0; save.towerInstances.Count() + save.spellInstances.Count() < OwnedInstances; ++i) {
        TowerInstanceData copy;
        copy.InitializeFrom(*towers[i % towers.size()], RarityType::Epic);
        copy.Level = copy.GetMaxLevel();
        save.towerInstances[copy.InstanceID] = copy;
    }
    for (int level = 1; level <= CampaignLevels; ++level) {
        // The cast needs the difficulties to be numbered from 0 without gaps.
        for (int rank = 0; rank < Count(EnumNames<MapDiffuculty>()); ++rank) {
            save.levelStars[Format("Level_{0}", level)][static_cast<MapDiffuculty>(rank)] = 3;
        }
    }
    SaveProgress();
    return ReadFile(Format("{0}/{1}", run.DataDir(), SaveStore::SaveFileName)).value();
}

void SaveFloor(benchmark::State& state) {
    const GameRun run("MainMenu");
    const std::string bytes = SaveLateGame(run);
    const std::string path = run.DataDir() + "/floor";
    const std::string temporary = path + ".tmp";
    for ([[maybe_unused]] auto save : state) {
        // The stream is a temporary that dies at the semicolon, so the file is flushed and closed
        // before the rename puts it in place.
        std::ofstream(temporary, std::ios::binary) << bytes;
        std::rename(temporary.c_str(), path.c_str());
    }
    state.counters["bytes"] = Count(bytes);
}

void Save(benchmark::State& state) {
    const GameRun run("MainMenu");
    state.counters["bytes"] = Count(SaveLateGame(run));
    for ([[maybe_unused]] auto save : state) {
        if (!MetaSaveManager::Instance()->Save()) {
            Fatal("The record was not saved.");
        }
    }
}

BENCHMARK(SaveFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orsk::bench
