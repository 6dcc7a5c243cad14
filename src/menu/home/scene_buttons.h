#pragma once

#include "engine/scene/component.h"

namespace orsk {

/// The actions of a title screen's buttons.
class MainMenu final : public Component {
public:
    std::string newGameScene;

    void NewGame() const;
    static void QuitGame();
};

/// The way back to the home screen, for a screen that is a scene of its own.
class ReturnToMainMenu {
public:
    static void Return();
};

/// Destroys its object when the developers' test level is loaded, which must not inherit the menu's survivors.
class GameInitializer : public Component {
    void Enabled() override;
    void Disabled() override;
};

/// Opens and shuts a tower panel.
class MainMenuUIController final : public GameInitializer {
public:
    Ref<Object> towerUIPanel;

    void ToggleTowerUI() const { towerUIPanel->SetActive(!towerUIPanel->IsActive()); }
};

} // namespace orsk
