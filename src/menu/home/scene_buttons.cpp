/*
 * Loads scenes for the title and return buttons, sets the flag that asks the application to quit,
 * and destroys a GameInitializer's object once Level_1_Dremlin has loaded.
 */
#include "menu/home/scene_buttons.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_scene.h"

namespace orsk {

void MainMenu::NewGame() const { Scenes::Load(newGameScene); }

void MainMenu::QuitGame() { App().quitRequested = true; }

void ReturnToMainMenu::Return() { Scenes::Load(MainMenuSceneName); }

void GameInitializer::Enabled() {
    Scenes::OnLoaded.Add(*this, [this](const std::string& scene) {
        if (scene == "Level_1_Dremlin") {
            object.Destroy();
        }
    });
}

void GameInitializer::Disabled() { Scenes::OnLoaded.RemoveAll(*this); }

} // namespace orsk
