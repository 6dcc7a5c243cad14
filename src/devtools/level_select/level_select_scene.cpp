/*
 * Builds the main menu and lays a page over it with a level carousel, a difficulty drop-down and a
 * few title buttons. The carousel holds the level in focus, and the battle button's handler is
 * given that carousel to read from. The drop-down is filled when the save has loaded, and then
 * passes its choice on to the star reward panel.
 */
#include "devtools/level_select/level_select_scene.h"

#include "core/save/meta_save_manager.h"
#include "menu/campaign/difficulty_selector.h"
#include "menu/campaign/level_carousel.h"
#include "menu/home/main_menu_scene.h"
#include "menu/home/scene_buttons.h"
#include "menu/stars/star_reward_track.h"
#include "menu/startup/game_bootstrapper.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

void AddCarousel(Page& page) {
    Group& row = AddRow(page.body, "Levels");
    ToneButton& previous = AddSignButton(row, "Previous", Sign::Left);
    LevelSelectUIController& carousel = AddLevelCarousel(row);
    // Wired late because the previous button must be created before the carousel to stand left of
    // it in the row.
    previous.Does(carousel, &LevelSelectUIController::GoToPreviousLevel);
    AddSignButton(row, "Next", Sign::Right).Does(carousel, &LevelSelectUIController::GoToNextLevel);
    carousel.Innit();

    auto& play = page.object.Add<PlayButtonHandler>();
    play.levelSelectUI = carousel;
    // The price shown is read from the handler's own energyCostPerLevel.
    AddPriceButton(page.body, "PlayFocused", "BATTLE")
        .SetPrice("energy", play.energyCostPerLevel)
        .Does(play, &PlayButtonHandler::OnPlayPressed);
}

void AddTitleButtons(Page& page) {
    auto& title = page.object.Add<MainMenu>();
    title.newGameScene = "Level_Tutorial";
    auto& towers = page.object.Add<MainMenuUIController>();
    Group& row = AddRow(page.body, "TitleButtons");
    AddButton(row, "NewGame", "New game", Tone::Neutral).Does(title, &MainMenu::NewGame);
    AddButton(row, "Towers", "Towers", Tone::Neutral).Does(towers, &MainMenuUIController::ToggleTowerUI);
    AddButton(row, "Quit", "Quit", Tone::Danger).Does(MainMenu::QuitGame);
    // The icon stands in for a tower panel and starts hidden, ready for ToggleTowerUI.
    towers.towerUIPanel = AddIcon(row, "TowerPanel", "tower", 100).Inactive().object;
}

} // namespace

void BuildLevelSelectScene() {
    BuildMainMenu();
    // Instance is used without a null check, so BuildMainMenu has to come first.
    GameBootstrapper::Instance()->DebugMode = true;

    Page& page = AddPage(NewCanvas("LevelSelect", Order::Screen), "CarouselPage", "Choose a level");
    page.ClosedBy(page, [] { ReturnToMainMenu::Return(); }).Open();
    auto& difficulty = page.object.Add<DifficultySelectorUI>(AddDropDown(page.header, "DifficultyList"));
    MetaSaveManager::Instance()->OnSaveLoaded.Add(difficulty, &DifficultySelectorUI::Innit);
    // The star panel may be hidden at this point, so the search includes hidden objects.
    difficulty.OnDifficultyShown.Add(*Find<StarRewardPanelUIController>(Hidden::Include),
                                     &StarRewardPanelUIController::Populate);
    AddCarousel(page);
    AddTitleButtons(page);
}

} // namespace orsk::dev
