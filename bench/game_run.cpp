/*
 * Starts a session on a fresh temporary folder and marks the player as past the tutorials before a
 * scene can load. The folder is declared ahead of the session, so it exists before the session
 * takes its path and is removed only after the session has been destroyed.
 */
#include "game_run.h"

#include "core/save/meta_save_manager.h"
#include "driver/temporary_folder.h"
#include "engine/scene/scenes.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace orsk::bench {

GameRun::TemporaryFolder::TemporaryFolder() {
    std::string problem;
    const std::optional<std::string> made = driver::MakeTemporaryFolder("orskaldia-bench", problem);
    if (!made) {
        // A fault of the surroundings, not of the code, so it ends the program plainly rather than with Fatal.
        std::cerr << problem << '\n';
        std::exit(EXIT_FAILURE);
    }
    path = *made;
}

GameRun::TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path); }

GameRun::GameRun(const std::string& scene)
    : session({.dataDir = folder.path, .scene = LaunchOptions::NoScene}, 1, DateTime(2030, 1, 1, 12)) {
    MetaSaveManager::EnsureLoaded();
    PlayerSave().playerName = "Sigrid";
    PlayerSave().tutorialInGameCompleted = PlayerSave().tutorialMetaCompleted = true;
    if (scene != LaunchOptions::NoScene) {
        Load(scene);
    }
}

void GameRun::Load(const std::string& scene) const {
    // The frame stepped right after the request is what lets callers count on a scene that has
    // already run once.
    Scenes::Load(scene);
    Step();
}

} // namespace orsk::bench
