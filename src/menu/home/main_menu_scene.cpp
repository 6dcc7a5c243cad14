#include "menu/home/main_menu_scene.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "menu/campaign/campaign_map.h"
#include "menu/home/home_screen.h"
#include "menu/home/home_stage.h"
#include "menu/startup/game_bootstrapper.h"
#include "progress/energy/energy_manager.h"
#include "progress/modes/game_mode_manager.h"
#include "progress/modes/gameplay_database.h"
#include "progress/quests/quest_manager.h"

namespace orsk {
namespace {

/// The record itself is loaded by the start-up, so no builder may read it.
void EnsureSurvivors() {
    ResourceManager::Ensure();
    MetaSaveManager::Ensure();
    QuestManager::Ensure();
    MetaEnergyManager::Ensure();
    GameModeManager::Ensure();
    GameplayDatabase::Ensure();
}

} // namespace

void BuildMainMenu() {
    EnsureSurvivors();
    BuildHomeStage();
    HomeScreen home = BuildHomeScreen();

    // Ways to play.
    BuildCampaignMap(home);

    // The collection.

    // Rewards.

    // The shop and the quests.

    // Online.

    // The tutorial.

    BuildStartUp(home);
}

} // namespace orsk
