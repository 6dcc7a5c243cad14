/*
 * Assembles the menu in one pass: the long-lived managers, the stage behind, the home screen, and
 * then the features. The same HomeScreen goes to each feature builder in turn, and gives it the
 * canvases and buttons to work with.
 */
#include "menu/home/main_menu_scene.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "menu/campaign/campaign_map.h"
#include "menu/castle/castle_screen.h"
#include "menu/chat/chat_window.h"
#include "menu/chests/chest_manager.h"
#include "menu/collection/collection_screen.h"
#include "menu/converter/converter_screen.h"
#include "menu/daily/daily_rewards_panel.h"
#include "menu/home/home_screen.h"
#include "menu/home/home_stage.h"
#include "menu/leaderboard/leaderboard_window.h"
#include "menu/level_up/level_up_manager.h"
#include "menu/mail/mail_screens.h"
#include "menu/modes/mode_panel.h"
#include "menu/offers/offer_entries.h"
#include "menu/offline/offline_gold.h"
#include "menu/quests/quest_panel.h"
#include "menu/settings/settings.h"
#include "menu/shop/shop_screen.h"
#include "menu/stars/star_reward_track.h"
#include "menu/startup/game_bootstrapper.h"
#include "menu/startup/store_prompts.h"
#include "menu/summons/summon_screen.h"
#include "menu/tutorial/menu_tutorial.h"
#include "progress/campaign/level_database.h"
#include "progress/energy/energy_manager.h"
#include "progress/heroes/hero_selection.h"
#include "progress/modes/game_mode_manager.h"
#include "progress/modes/gameplay_database.h"
#include "progress/quests/quest_manager.h"

namespace orsk {
namespace {

/// The record itself is loaded by the start-up, so no builder may read it.
void EnsureSurvivors() {
    ResourceManager::Ensure();
    MetaSaveManager::Ensure().debugLevelDatabase = LevelDatabase::Get();
    HeroManager::Ensure();
    QuestManager::Ensure();
    MetaEnergyManager::Ensure();
    GameModeManager::Ensure();
    GameplayDatabase::Ensure();
}

} // namespace

void BuildMainMenu() {
    // Comes first because widgets reach the managers through Instance(): ResourceUI dereferences
    // the wallet as soon as it follows it, and the energy counter shows a plain amount without its
    // maximum while no energy manager exists.
    EnsureSurvivors();
    BuildHomeStage();
    // A local bundle that ends with this function, so a builder must copy the references it needs
    // and not keep the address of home.
    HomeScreen home = BuildHomeScreen();

    // BuildHomeScreen does not set campaignMap or starTrack, so a builder that uses them must come
    // after the one that fills them.
    BuildCampaignMap(home);
    BuildModePanel(home);

    BuildCollection(home);

    BuildStarRewardTrack(home);
    BuildChestSlots(home);
    BuildSummons(home);
    BuildCastleUpgrades(home);
    BuildConverter(home);
    BuildOfflineGold(home);
    BuildDailyReward(home);
    BuildLevelUp(home);

    BuildShop(home);
    BuildOffers(home);
    BuildQuests(home);

    BuildMail(home);
    BuildLeaderboard(home);
    BuildChat(home);

    BuildMenuTutorial(home);

    BuildSettings(home);
    BuildStorePrompts(home);
    BuildStartUp(home);
}

} // namespace orsk
