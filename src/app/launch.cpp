/*
 * Brings the game up in stages that can each refuse: content, then the scene's name, then the lock
 * on the data folder. The lock comes after the other checks, so a launch refused by them has not
 * taken the folder. An empty result means success.
 */
#include "app/launch.h"

#include "app/asset_types.h"
#include "app/content_folder.h"
#include "app/scene_list.h"
#include "devtools/overlay/debug_panel.h"
#include "engine/application.h"
#include "engine/base/large_pages.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "services/services.h"
#include "services/storage/data_folder_lock.h"

namespace orsk {

std::vector<std::string> LaunchGame(const LaunchOptions& options) {
    UseLargePages();
    App().dataDir = options.dataDir;
    App().developer = options.developer;
    App().screenSize = options.screenSize;

    if (std::vector<std::string> problems = LoadContent(ContentFolder(), GameAssetTypes()); !problems.empty()) {
        return problems;
    }

    // Scenes are added before the name is looked up, so a developer scene is known, and listed in
    // the message, only in developer mode.
    AddGameScenes();
    if (options.developer) {
        AddDeveloperScenes();
    }
    const std::string scene = options.scene.empty() ? "MainMenu" : options.scene;
    if (scene != LaunchOptions::NoScene && !Scenes::Exists(scene)) {
        return {Format("There is no scene named '{0}'. There are: {1}.", scene, Join(Scenes::Names(), ", "))};
    }

    Result<DataFolderLock> lock = DataFolderLock::Take(options.dataDir);
    if (!lock) {
        return {lock.Error()};
    }
    // Moved out of the local variable, which would end with this function.
    PerRun<std::optional<DataFolderLock>>().emplace(std::move(*lock));
    Services().settings.servicesFile = options.servicesFile;

    if (options.developer) {
        dev::DebugPanelManager::Ensure();
    }
    if (scene != LaunchOptions::NoScene) {
        Scenes::Load(scene);
    }
    return {};
}

} // namespace orsk
