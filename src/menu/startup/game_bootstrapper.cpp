/*
 * Starts the main menu up in stages behind the loading screen, then leads on to the tutorial or
 * the pop-ups. StartUp awaits the cloud link, the update check and the save before the systems and
 * screens that build on them, and announces the save once those are set up. The gameInitialized
 * flag of MetaSaveManager tells the first start-up from a return to the menu: it picks between
 * loading the save and refreshing it, and AnnounceSave sets it near the end. BuildStartUp supplies
 * the loading screen, the resource bar and the buttons that the tutorial can lock.
 */
#include "menu/startup/game_bootstrapper.h"

#include "core/resources/resource_database.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "core/time/global_timer_manager.h"
#include "engine/application.h"
#include "engine/dev_commands.h"
#include "engine/text/log.h"
#include "menu/campaign/difficulty_selector.h"
#include "menu/campaign/level_buttons.h"
#include "menu/campaign/level_popup.h"
#include "menu/castle/castle_screen.h"
#include "menu/chests/chest_manager.h"
#include "menu/collection/collection_screen.h"
#include "menu/collection/loadout_strip.h"
#include "menu/daily/daily_reward.h"
#include "menu/home/home_screen.h"
#include "menu/home/main_menu_controllers.h"
#include "menu/home/player_level_bar.h"
#include "menu/home/resource_bar.h"
#include "menu/level_up/level_up_manager.h"
#include "menu/mail/mail_controller.h"
#include "menu/mail/mail_screens.h"
#include "menu/mail/mail_service.h"
#include "menu/offline/offline_gold.h"
#include "menu/quests/quest_chain.h"
#include "menu/quests/quest_panel.h"
#include "menu/settings/settings.h"
#include "menu/shop/shop_manager.h"
#include "menu/shop/timed_shops.h"
#include "menu/stars/star_reward_track.h"
#include "menu/startup/loading_screen.h"
#include "menu/startup/popup_flow.h"
#include "menu/startup/store_prompts.h"
#include "menu/summons/summon_manager.h"
#include "menu/summons/summon_screen.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/cards/meta_card_manager.h"
#include "progress/energy/energy_manager.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/modes/boss_rush_keys.h"
#include "progress/modes/game_end_router.h"
#include "progress/online/cloud_services_manager.h"
#include "progress/online/game_backend_manager.h"
#include "progress/online/remote_config_manager.h"
#include "progress/quests/quest_manager.h"
#include "progress/shop/player_segment.h"
#include "progress/tutorial/tutorial_manager.h"
#include "services/device/local_notifications.h"
#include "services/services.h"
#include "widgets/kit/buttons.h"
#include "widgets/warnings/warnings.h"

namespace orsk {
namespace {

// In seconds, and waited out in full when the cloud services do not report ready at once.
constexpr float CloudTimeout = 5;

/// The save manager keeps such a record as it is in the file.
constexpr std::string_view NewerSaveNotice = "This progress was saved by a newer version of Orskaldia. Update the game "
                                             "to go on with it. Until then you can play, but nothing will be saved.";
constexpr std::string_view RefusedSaveNotice = "Orskaldia is not allowed to read its save file. Your progress is kept "
                                               "in it as it was, and comes back once the game may read the file. Until "
                                               "then you can play, but nothing will be saved.";

/// The menu's component of that class, hidden or not.
template <class T> T& The() {
    // Hidden components count too, because a screen can be closed while it is being set up. The
    // callers use the reference untested, so a missing component ends the game here with the class
    // named in the message, instead of failing somewhere later.
    T* found = Find<T>(Hidden::Include);
    if (!found) {
        Fatal("The main menu lacks a component in {0}", __PRETTY_FUNCTION__);
    }
    return *found;
}

/// Quests renew only at a run's first start-up. A player who has finished the tutorial since is dealt the first ones.
void InitializeQuests(bool firstRun) {
    QuestManager& quests = *QuestManager::Instance();
    // Covers the player who finishes the tutorial and comes back to the menu in the same run.
    // firstRun is false by then, so without this the panels would only be refreshed, with no
    // quests to show. The deal comes before the panels' Innit, so that they find the new quests.
    const bool undealt = PlayerSave().tutorialMetaCompleted && PlayerSave().dailyQuests.activeQuests.empty();
    if (undealt) {
        quests.ForceReinitialize();
    }
    if (firstRun || undealt) {
        The<QuestPanelView>().Innit();
        The<QuestChainManager>().Innit();
    } else {
        The<QuestPanelView>().RefreshAfterSaveLoad();
    }
    quests.UpdateQuestNotifications();
}

/// Reopens the map or panel of the mode that was just played.
void NotifyGameEndRouter() { GameEndRouter::Ensure().HandleReturnFlow(); }

void RequestNotificationPermissionOnLaunch() {
    // A failed request is logged and start-up goes on, since nothing here depends on the
    // permission.
    if (const auto permission = Services().Notifications().RequestPermission(); !permission) {
        Log::Warning("[NotificationInitializer] Error while requesting permission: {0}", permission.Error());
    }
}

} // namespace

void TutorialBlockableButton::Lock() const { button->SetInteractable(false); }

void TutorialBlockableButton::Unlock() const { button->SetInteractable(true); }

void GameBootstrapper::Created() {
    AnalyticsManager::Start();
    AnalyticsManager::Design("CORE:GAME_START");
    // RouteToTutorial locks the buttons, and this event is how a tutorial step opens one of them
    // again by its ID.
    TutorialManager::OnUnlockButton.Add(*this, &GameBootstrapper::UnlockButton);
}

void GameBootstrapper::Progress(float share, std::string_view text) const { loadingScreen->SetProgress(share, text); }

Routine GameBootstrapper::StartUp() {
    // Has to be read now: AnnounceSave sets gameInitialized further down, and the notice about an
    // unsaved game still needs the old answer after that.
    const bool firstRun = !MetaSaveManager::Instance()->gameInitialized;
    // The menu runs at normal speed, whatever scale was set before it.
    Time::SetScale(1);
    App().verticalSync = false;
    App().targetFrameRate = 60;
    loadingScreen->ShowLoading();
    RequestNotificationPermissionOnLaunch();
    co_await LinkCloud();

    Progress(0.15f, "Checking updates...");
    co_await AppInit();
    co_await InitializeSave();
    // The waits for a frame between the stages give the loading bar a chance to be drawn with its
    // new text before the next stretch of work.
    co_await NextFrame();

    Progress(0.2f, "Save file loaded...");
    co_await InitializeMetaSystems();
    co_await NextFrame();
    co_await InitializeFeatureModules();
    co_await NextFrame();
    co_await InitializeUI();

    The<LevelUpManager>().Innit();

    PlayerSegmentSystem::Ensure().Innit();

    co_await NextFrame();

    // Comes after the screens' Innit calls, so that they are set up when the save is announced,
    // and before the tutorial routing, so that the quests are in place whichever way the player is
    // sent.
    AnnounceSave();
    Progress(0.99f, "All systems initialized.");
    // Nothing that a tutorial taught would be saved, and a later version's record leads its own.
    const bool unsaved = MetaSaveManager::Instance()->KeepsFileAsItIs();
    if (!(DebugMode && App().developer) && !unsaved) {
        RouteToTutorial();
    }
    // Asked again instead of keeping the answer from LinkCloud, so services that became ready
    // during start-up still bring the mail up. Without them the mail stays uninitialised and the
    // rest of the menu works on.
    if (CloudServicesManager::IsReady()) {
        MailService::Ensure().Initialize();
        MailController::Ensure().Initialize();
        The<MailPanelView>().Initialize();
    }

    co_await Seconds(1);

    // RouteToTutorial may have hidden the screen already, in which case this changes nothing.
    loadingScreen->HideLoading();
    // Tied to the first run, so the notice appears once at launch and not again after every level.
    if (firstRun && unsaved) {
        // Read before anything else is offered, which would open over it.
        Warnings().ShowJustTextPanelCustom(MetaSaveManager::Instance()->SaveFileRefused() ? RefusedSaveNotice
                                                                                          : NewerSaveNotice);
        co_await Until([] { return !Warnings().IsShowing(); });
    }
    // Goes before the pop-up flow, which holds its steps back until the menu is at home. Pop-ups
    // therefore do not open over a map or panel that is being reopened here.
    NotifyGameEndRouter();
    The<MetaPopupFlowController>().StartFlow();
}

Routine GameBootstrapper::LinkCloud() {
    const bool ready = CloudServicesManager::Initialize();
    RemoteConfigManager::Start();
    Progress(0.1f, "Checking cloud save...");
    // Cloud services that are not ready do not stop the start-up. They get these 5 seconds, and
    // then the game goes on with or without them.
    if (!ready) {
        co_await Seconds(CloudTimeout);
    }
}

// Waits for the update check to be sent, not for its answer. The answer comes through a callback,
// so a slow store does not hold up the menu.
Routine GameBootstrapper::AppInit() { return AppUpdateController::Instance()->Innit(); }

Routine GameBootstrapper::InitializeSave() {
    Progress(0.2f, "Initializing Core...");
    co_await NextFrame();
    Progress(0.4f, "Handling save files...");
    // After a level the save is still in memory, so only the hero selection is renewed. Loading is
    // left to the first run.
    if (MetaSaveManager::Instance()->gameInitialized) {
        MetaSaveManager::Instance()->RefreshHeroSelection();
    } else {
        co_await MetaSaveManager::Instance()->LoadOrCreateSaveAsync();
    }
}

Routine GameBootstrapper::InitializeMetaSystems() {
    GlobalTimerManager::Ensure().Innit();
    Progress(0.3f, "Initializing Meta Systems...");
    // Ensure makes sure here that the card manager exists. InitializeUI later takes it from
    // Instance() untested, so this stage has to run first.
    MetaCardManager::Ensure().RebuildPicker();

    The<SummonManager>().Innit();

    Progress(0.4f, "Handling meta systems...");
    co_await NextFrame();
}

Routine GameBootstrapper::InitializeFeatureModules() {
    Progress(0.5f, "Initializing Feature Modules...");
    The<ChestManager>().CheckChestData();

    co_await The<ShopManager>().Innit();

    Progress(0.55f, "Loading shop...");
    co_await NextFrame();
}

Routine GameBootstrapper::InitializeUI() {
    Progress(0.65f, "Initializing UI...");
    The<CollectionUIController>().PopulateCollectionUI();
    Progress(0.7f, "Initializing Collection UI...");
    The<OfflineProgressGenerator>().Innit();
    The<SummonUIController>().Innit();

    co_await MetaEnergyManager::Ensure().Innit();
    Progress(0.8f, "Handling energy");
    co_await The<EnergyShopController>().Innit();
    co_await The<GoldShopController>().Innit();

    // The bar comes from BuildStartUp and not from The<ResourceUI>(), which could find one of the
    // counters on another page.
    co_await resourceUI->Innit();
    Progress(0.9f, "Handling resource UI");
    co_await The<EquipSlotUI>().Innit();
    co_await The<MetaPlayerProgressionUI>().Innit();
    co_await MetaCardManager::Instance()->Innit();

    co_await HeroStatUpgradeManager::Ensure().Innit();
    co_await NextFrame();
    co_await GameBackendManager::Ensure().Innit();

    InitializeScreens();
    co_await NextFrame();
    // Needs the controller's own Innit, which InitializeScreens has run a frame earlier.
    The<CastleUpgradeUIController>().UpdateCastleUpgradeNotification();

    co_await NextFrame();
    MetaUpgradeUIManager::UpdateUpgradeBadge();
    Progress(0.95f, "Loading cards");
    co_await NextFrame();
}

void GameBootstrapper::InitializeScreens() const {
    The<SceneLevelManager>().InitializeSceneLevels();
    The<BossRushKeyMetaController>().Innit();
    // Shows the Normal track, so it goes before the difficulty selector's Innit. The other way
    // round it would replace any track that the selector had already shown.
    The<StarRewardPanelUIController>().Innit();

    The<DifficultySelectorButtonsUI>().Innit();
    The<SettingsManager>().Innit();
    The<MetaMainMenuUIController>().Innit();
    The<CastleUpgradeUIController>().Innit();
    The<BetterDailyReward>().Innit();
}

void GameBootstrapper::AnnounceSave() const {
    MetaSaveManager& saves = *MetaSaveManager::Instance();
    // Read before the flag is set below. At launch the flag is false, so firstRun is true and the
    // quests are initialised; after a level it is true, and the quest panel is normally just
    // refreshed.
    const bool firstRun = !saves.gameInitialized;
    saves.InvokeSaveLoad();
    saves.gameInitialized = true;
    InitializeQuests(firstRun);
}

// Sends the player on by two flags. Without tutorialInGameCompleted the tutorial scene is loaded;
// with that one alone, the menu's part of the tutorial starts; with both set, nothing happens and
// the menu stays open. The save must be loaded by now.
void GameBootstrapper::RouteToTutorial() const {
    PlayerSaveData& save = PlayerSave();
    // This repair comes before the tests below, so that they see both flags set and let the player
    // into the menu.
    if (save.HasAStar() && !(save.tutorialInGameCompleted && save.tutorialMetaCompleted)) {
        // Only a damaged record has won the first level before the tutorial is done, and the tutorial's last lesson
        // waits in that level for a player who has yet to win it: the menu would stay locked for ever.
        save.tutorialInGameCompleted = save.tutorialMetaCompleted = true;
        SaveProgress();
    }
    if (!save.tutorialInGameCompleted) {
        Progress(0.99f, "Loading Tutorial");
        LevelRewardsPanelUIController::LoadTutorialScene();
    } else if (!save.tutorialMetaCompleted) {
        loadingScreen->HideLoading();
        // All the buttons are locked before the tutorial starts. In the reverse order, a button
        // that the first step had just unlocked would be shut again.
        for (const TutorialBlockableButton& button : tutorialButtons) {
            button.Lock();
        }
        TutorialManager& tutorial = TutorialManager::Ensure();

        tutorial.StartTutorialFromStep(TutorialSteps::MainMenu);
        TutorialManager::LogTutorialStep(TutorialFunnel::MainMenu);
    }
}

void GameBootstrapper::UnlockButton(const std::string& id) const {
    // An ID that matches no button is ignored, so a step may name something that is not in this
    // list.
    if (const auto found = std::ranges::find(tutorialButtons, id, &TutorialBlockableButton::ID);
        found != tutorialButtons.end()) {
        found->Unlock();
    }
}

std::vector<RewardEntry> GameBootstrapper::CalculateLevelUpRewards(int level) {
    const ResourceDataBase& registry = *MetaSaveManager::Instance()->resourceDataBase;
    std::vector<RewardEntry> rewards;
    rewards.push_back({registry.GetByID(ResourceIds::Gold), 100 * level});
    // Each level pays 100 gold times its number, and every fifth adds diamonds: level 7 gives 700
    // gold, and level 10 gives 1000 gold and 10 diamonds.
    if (level % 5 == 0) {
        rewards.push_back({registry.GetByID(ResourceIds::Diamond), 10});
    }
    return rewards;
}

void BuildStartUp(const HomeScreen& home) {
    auto& bootstrapper = NewObject("GameBootstrapper").Add<GameBootstrapper>();
    bootstrapper.loadingScreen = BuildLoadingScreen();
    bootstrapper.resourceUI = home.resourceBar;
    for (const Ref<ToneButton>& button :
         {home.play, home.shop, home.collection, home.summon, home.castle, home.convert, home.quests, home.daily,
          home.offline, home.mail, home.chat, home.ranks, home.energyPlus, home.goldPlus, home.diamondPlus,
          Ref(home.offerSlot->object.GetInChildren<ToneButton>())}) {
        // The object's name becomes the ID that UnlockButton compares with. Renaming a button's
        // object without changing the tutorial step that names it would leave the button locked.
        bootstrapper.tutorialButtons.push_back({button->object.name, button});
    }
    DevCommands::Add(bootstrapper, "Menu/SkipTutorial", [] {
        // The command may be used before start-up has loaded a save, and the flags need one to be
        // written to. Both are set because RouteToTutorial tests them separately.
        MetaSaveManager::EnsureLoaded();
        PlayerSave().tutorialInGameCompleted = true;
        PlayerSave().tutorialMetaCompleted = true;
        SaveProgress();
    });
}

} // namespace orsk
