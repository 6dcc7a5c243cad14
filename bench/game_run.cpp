#include "game_run.h"

#include "core/save/meta_save_manager.h"
#include "engine/scene/scenes.h"

#include <filesystem>

namespace orsk::bench {

GameRun::TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "orskaldia-bench-XXXXXX") {
    if (!mkdtemp(path.data())) {
        Fatal("Cannot make {0}", path);
    }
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
    Scenes::Load(scene);
    Step();
}

} // namespace orsk::bench
