/*
 * Drives the main menu as a player would, from the loading screen through the campaign map, the
 * other modes, settings, pop-ups and the level carousel, and checks scenes, labels, energy and
 * saved progress. A typical test opens the menu with a prepared record, taps through the screens
 * and then reads the result. Remote values live in a database file inside the test's data
 * directory, which the services are pointed at, so they are written before the launch that is to
 * see them. ReturnFrom imitates the end of a level without playing one.
 */
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "menu/campaign/campaign_theme.h"
#include "menu/campaign/level_carousel.h"
#include "menu/home/main_menu_state.h"
#include "menu/home/scene_buttons.h"
#include "menu/modes/mode_panel.h"
#include "menu/settings/settings.h"
#include "menu/startup/game_bootstrapper.h"
#include "menu/startup/popup_flow.h"
#include "progress/campaign/level_database.h"
#include "progress/modes/game_end_router.h"
#include "progress/modes/game_mode_manager.h"
#include "services/device/vibrator.h"
#include "services/online/database.h"
#include "services/services.h"
#include "support/game_test.h"

namespace orsk {
namespace {

class MainMenuTest : public GameTest {
protected:
    MainMenuTest() { options.servicesFile = dataDir + "/world.db"; }

    /// Starts up as a player who is through the tutorial, and whose record `prepare` has changed. No pop-up is due.
    void Open(const std::function<void(PlayerSaveData&)>& prepare = {}, const std::string& scene = "") {
        // Order matters: the save must be loaded before it is edited, and edited before loading
        // goes on, or the menu would start from a new player's record and leave for the tutorial
        // level.
        Launch(scene);
        MetaSaveManager::EnsureLoaded();
        PlayerSave().tutorialInGameCompleted = PlayerSave().tutorialMetaCompleted = true;
        if (prepare) {
            prepare(PlayerSave());
        }
        FinishLoading();
    }

    void FinishLoading() {
        Step(2);
        Flow().stepBehaviours.clear();
        ASSERT_TRUE(StepUntil([] { return !driver::Player::Sees("LoadingScreen"); }));
    }

    // Stands in for a finished level. The router is told the source first, because the menu that
    // loads next reopens the matching panel from it.
    void ReturnFrom(GameEndSource source) {
        GameEndRouter::Ensure().GoToMainMenu(source);
        Scenes::Load("MainMenu");
        FinishLoading();
    }

    void Taps(std::initializer_list<const char*> targets) const {
        for (const char* target : targets) {
            player.Tap(target);
        }
    }

    void SetRemote(const std::string& key, const std::string& value) const {
        Database(options.servicesFile, 2000).Execute("REPLACE INTO remote_values VALUES (?1, ?2)", key, value);
    }

    static MetaPopupFlowController& Flow() { return *Find<MetaPopupFlowController>(); }
    static ResourceManager& Wallet() { return *ResourceManager::Instance(); }
    static int Energy() { return Wallet().GetResourceAmount(Wallet().GetByID("Energy")); }
};

TEST_F(MainMenuTest, ANewPlayerGoesToTheTutorialLevelAndTheLoadingScreenStaysBehind) {
    Launch();
    EXPECT_TRUE(player.Sees("LoadingScreen"));
    player.WaitUntilScene("Level_Tutorial");
    EXPECT_FALSE(player.Sees("LoadingScreen"));
}

TEST_F(MainMenuTest, ARecordThatWonTheFirstLevelBeforeTheTutorialEndedOpensOnAFreeHome) {
    // Only damage makes one, and the tutorial's last lesson waits in that level for a player who has yet to win it.
    // Stars on a later level tell of the first level's win as well, though damage took its own stars; and the
    // collection of a player with stars is the player's own, so the new player's kit that the lessons want is not given
    // back.
    for (const bool levelLessonsDone : {false, true}) {
        for (const char* starred : {"0", "3"}) {
            SCOPED_TRACE(Format("{0}, stars on {1}", levelLessonsDone, starred));
            Launch();
            MetaSaveManager::EnsureLoaded();
            PlayerSave().tutorialInGameCompleted = levelLessonsDone;
            PlayerSave().tutorialMetaCompleted = false;
            PlayerSave().levelStars["0"][MapDiffuculty::Normal] = std::numeric_limits<int>::min();
            // For "0" this overwrites the damaged minimum, so the first level's own stars tell of
            // the win; for "3" the minimum stays and the win has to be inferred from the later
            // level.
            PlayerSave().levelStars[starred][MapDiffuculty::Normal] = 2;
            SaveProgress();
            Relaunch();
            FinishLoading();
            EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
            EXPECT_TRUE(player.CanTap("Shop"));
            EXPECT_TRUE(PlayerSave().tutorialInGameCompleted && PlayerSave().tutorialMetaCompleted);
            RestartEngine();
        }
    }
}

TEST_F(MainMenuTest, ALevelChargesItsDifficultysEnergyAndTheMapReopensAfterIt) {
    Open([](PlayerSaveData& save) { save.highestUnlockedDifficulty = MapDiffuculty::Hard; });
    const LevelData& level = LevelDatabase::Get().levels[0];
    Taps({"Play", "Campaign", "Level_1", "LevelPopup/Hard"});
    EXPECT_EQ(player.Read("StartLevel/Amount"), ToText(level.hardRequiredEnergy));
    player.Tap("StartLevel");
    player.WaitUntilScene("Level_1");
    EXPECT_EQ(Energy(), 30 - level.hardRequiredEnergy);

    // The second round shows that closing the map does not stop it from reopening after the next
    // return. Level_2 stays shut because no win was recorded.
    for (int visit = 0; visit < 2; ++visit) {
        ReturnFrom(GameEndSource::Campaign);
        EXPECT_TRUE(player.CanTap("Level_1"));
        EXPECT_FALSE(player.CanTap("Level_2"));
        player.Tap("CampaignMap/Back");
        EXPECT_TRUE(player.CanTap("Play"));
    }
}

TEST_F(MainMenuTest, TheMapOpensAtTheFurthestLevelOfTheChosenDifficulty) {
    // Keys of levels count from 0 and their buttons from 1, so unlocking "10" opens Level_11.
    Open([](PlayerSaveData& save) { save.unlockedLevelsByDifficulty[MapDiffuculty::Normal].Add("10"); });
    Taps({"Play", "Campaign"});
    Advance(0.5f);
    EXPECT_TRUE(player.CanTap("Level_11"));
    ReturnFrom(GameEndSource::Campaign);
    Advance(0.5f);
    EXPECT_TRUE(player.CanTap("Level_11"));
}

TEST_F(MainMenuTest, ARefusedStartSpendsNothing) {
    Open([](PlayerSaveData& save) {
        save.highestUnlockedDifficulty = MapDiffuculty::Hard;
        // Level_2 is open on Normal alone, while Hard is an unlocked difficulty, so the first
        // refusal below comes from the level being closed on Hard.
        save.unlockedLevelsByDifficulty[MapDiffuculty::Normal].Add("1");
    });
    const auto expectRefusal = [this](int energy) {
        Taps({"StartLevel", "Ok"});
        EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
        EXPECT_EQ(Energy(), energy);
    };
    Taps({"Play", "Campaign", "Level_2", "LevelPopup/Hard"});
    expectRefusal(30);

    Taps({"LevelPopup/Nightmare", "Ok", "LevelPopup/Normal"});
    // Emptied while the level popup is open, with the hero kept aside: once it is put back, the
    // third attempt fails for want of energy and not for want of a hero.
    const std::string hero = std::exchange(PlayerSave().equippedHeroID, "");
    expectRefusal(30);

    PlayerSave().equippedHeroID = hero;
    Wallet().Set(Wallet().GetByID("Energy"), 4);
    expectRefusal(4);
}

TEST_F(MainMenuTest, ARemoteValueMovesAGate) {
    SetRemote("bossrush_level", "10");
    Open([](PlayerSaveData& save) { save.playerLevel = 9; });
    Taps({"Play", "BossRush", "Ok"});
    EXPECT_TRUE(player.Sees("\"10 LVL\""));
    EXPECT_FALSE(player.Sees("BossRushPanel"));

    Taps({"Endless", "StartEndless"});
    player.WaitUntilScene("Level_Endless");
    EXPECT_TRUE(GameModeManager::Instance()->IsEndless());
    ReturnFrom(GameEndSource::Endless);
    EXPECT_TRUE(GameModeManager::Instance()->IsCampaign());
    EXPECT_TRUE(player.CanTap("StartEndless"));
}

TEST_F(MainMenuTest, EachWayIntoTheBossRushTakesAKeyUntilNoneIsLeft) {
    Open([](PlayerSaveData& save) { save.playerLevel = 4; });
    Taps({"Play", "BossRush", "StartBossRush"});
    player.WaitUntilScene("BossRushScene");
    EXPECT_TRUE(GameModeManager::Instance()->IsBossRush());

    ReturnFrom(GameEndSource::BossRush);
    // The first start left one key of two. The rewards screen's own start button takes the last
    // one, so the third attempt stays in the menu, and the energy still reads 30 at the end.
    EXPECT_EQ(player.Read("KeyCounter/Amount"), "1/2");
    Taps({"BossRushRewards", "StartLevel"});
    player.WaitUntilScene("BossRushScene");

    ReturnFrom(GameEndSource::BossRush);
    Taps({"StartBossRush", "BossRushPanel/Back"});
    EXPECT_TRUE(GameModeManager::Instance()->IsCampaign());
    EXPECT_EQ(Energy(), 30);
    Advance(1);
    EXPECT_EQ(player.Read("ResourceBar/EnergyCounter/Amount"), "30/30");
}

TEST_F(MainMenuTest, TheModeButtonsEndInPlaceWhenThePanelIsReopenedMidIntro) {
    Open();
    GameModePanels& panels = *GameModePanels::Instance();
    // Toggles 0.2 seconds apart cut the intro short: toggle 0 opens the panel, 1 goes back home
    // and 2 opens it again. A button stranded by a broken-off animation would still show an offset
    // after the final wait.
    for (int toggle = 0; toggle < 3; ++toggle) {
        panels.ToggleGameModePanel();
        EXPECT_EQ(MainMenuStateController::Instance()->IsHome(), toggle == 1);
        Advance(0.2f);
    }
    Advance(2);
    for (const Ref<Widget>& button : panels.buttons) {
        EXPECT_NEAR(button->Offset().y, 0, 0.01f);
    }
}

TEST_F(MainMenuTest, TheResourceBarEndsOnTheWalletsAmount) {
    Open();
    const ResourceTypeSO* gold = Wallet().GetByID("Gold");
    Wallet().Earn(gold, 50);
    {
        // The braces end the scope right after this one spend. Earning 50 and spending 50 at once
        // must leave the counter at its starting 100, whatever it showed in between.
        const PurchaseScope purchase;
        Wallet().Spend(gold, 50);
    }
    Advance(1);
    EXPECT_EQ(player.Read("ResourceBar/GoldCounter/Amount"), "100");

    // Gold earned while the bar is hidden must be caught up when the panel closes, and with the
    // time scale at 0 the counter has to get from 100 to 107 without game time.
    GameModePanels::Instance()->resourceUI->SetActive(false);
    Wallet().Earn(gold, 7);
    GameModePanels::Instance()->CloseGameModePanel();
    Time::SetScale(0);
    Advance(1);
    EXPECT_EQ(player.Read("ResourceBar/GoldCounter/Amount"), "107");
}

TEST_F(MainMenuTest, SettingsTakeEffectAndAreKept) {
    Open();
    EXPECT_EQ(Audio::PlayingMusic(), "MainMenuMusic");
    SettingsManager::VibrateIfEnabled();
    // Taking the count and setting it to 0 proves that vibration worked before it was switched
    // off, and lets the loop read 0 as no new request.
    EXPECT_EQ(std::exchange(Services().Vibration().requests, 0), 1);
    Taps({"Settings", "SoundOff", "QualityUltra", "Fps30", "VibrationOff"});
    // The first run checks the choices as they take effect, the second after a relaunch that has
    // only the saved settings to go by.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(Audio::IsPaused());
        EXPECT_EQ(Audio::PlayingMusic(), "");
        EXPECT_EQ(App().qualityLevel, 3);
        EXPECT_EQ(App().targetFrameRate, 30);
        SettingsManager::VibrateIfEnabled();
        EXPECT_EQ(Services().Vibration().requests, 0);
        Relaunch();
        FinishLoading();
    }
}

TEST_F(MainMenuTest, TheTitleButtonsAndTheLevelUpRewardsWork) {
    options.developer = true;
    Open({}, "LevelSelect");
    const std::vector<RewardEntry> fifth = GameBootstrapper::CalculateLevelUpRewards(5);
    ASSERT_EQ(fifth.size(), 2U);
    EXPECT_EQ(fifth[0].amount, 500);
    EXPECT_EQ(GameBootstrapper::CalculateLevelUpRewards(4).size(), 1U);

    Taps({"TitleButtons/Towers"});
    EXPECT_TRUE(player.Sees("TitleButtons/TowerPanel"));
    const Ref<GameInitializer> initializer = NewObject("Initializer").Add<GameInitializer>();
    initializer->object.SurviveSceneLoads();
    Taps({"NewGame"});
    player.WaitUntilScene("Level_Tutorial");
    EXPECT_TRUE(initializer);
    Scenes::OnLoaded("Level_1_Dremlin");
    Step();
    EXPECT_FALSE(initializer);
}

// A pop-up step that writes its letter into a string shared with its fellow steps. CanRun looks at
// that same string, so a step is refused as soon as three letters are there, whoever wrote them.
class NotingStep final : public Component, public IMetaFlowStep {
public:
    NotingStep(std::string& notes, char letter, int place) : log(notes), mark(letter), order(place) {}

    std::string_view Name() const override { return "NotingStep"; }
    int Order() const override { return order; }
    bool CanRun() override { return log.size() < 3; }

    Routine RunStep() override {
        co_await Seconds(0.1);
        log += mark;
    }

private:
    std::string& log;
    char mark;
    int order;
};

TEST_F(MainMenuTest, PopUpsWaitForTheHomeScreenAndTakeTurnsInOrder) {
    Open();
    std::string log;
    // Orders 90, 40, 40 and 10 must run as a, b, c: lowest first, with the tie at 40 settled by
    // insertion. By d's turn the log holds three letters and CanRun refuses it.
    for (const auto& [mark, order] : {std::pair{'d', 90}, {'b', 40}, {'c', 40}, {'a', 10}}) {
        Flow().stepBehaviours.emplace_back(NewObject("Step").Add<NotingStep>(log, mark, order));
    }
    player.Tap("Play");
    // Started behind the open mode panel, the flow must hold its steps back and go on by itself
    // when home returns, as StartFlow is not called again.
    Flow().StartFlow();
    Advance(3);
    EXPECT_EQ(log, "");
    player.Tap("ModePanel/Back");
    Advance(3);
    EXPECT_EQ(log, "abc");
}

TEST_F(MainMenuTest, TheReviewIsAskedForOnceAfterTheSecondLevel) {
    SetRemote("review_url", "https://example.org/reviews");
    Open([](PlayerSaveData& save) { save.levelStars["1"][MapDiffuculty::Hard] = 1; });
    for (const bool asked : {true, false}) {
        Scenes::Load("MainMenu");
        Step();
        // Open emptied the list of the first menu, and loading the scene again brings a flow with
        // its own steps. Dropping the others keeps them from taking a turn before the review
        // request.
        std::erase_if(Flow().stepBehaviours, [](const auto& step) { return step->Name() != "RateMyAppStep"; });
        Advance(5);
        EXPECT_EQ(player.Sees("StoreDialog"), asked);
    }
}

TEST_F(MainMenuTest, AForcedUpdateCannotBePutOff) {
    SetRemote("latest_version", "99.0");
    SetRemote("update_url", "https://example.org/game");
    Launch();
    player.WaitUntilScene("Level_Tutorial");
    player.Tap("Accept");
    EXPECT_FALSE(player.Sees("Decline"));
    EXPECT_TRUE(player.CanTap("Accept"));
}

TEST_F(MainMenuTest, TheGameStartsWithTheServicesUnreachable) {
    options.servicesFile = WriteDataFile("broken.db", "not a database, but long enough to be taken for one");
    Open();
    Taps({"Play", "Campaign", "Level_1", "StartLevel"});
    player.WaitUntilScene("Level_1");
}

TEST_F(MainMenuTest, TheThemeFollowsTheRemoteValueAndNamesNoOtherFolder) {
    SetRemote("campaign_theme", "summer");
    Open();
    Taps({"Play", "Campaign"});
    CampaignThemeManager& themes = *CampaignThemeManager::Instance();
    const auto shows = [](const Sprite* sprite) {
        return std::ranges::any_of(FindNamed("Land")->GetAllInChildren<Image>(),
                                   [sprite](const Image& image) { return image.GetSprite() == sprite; });
    };
    const Sprite* summer = themes.GetSprite("meadow");
    ASSERT_TRUE(summer);
    EXPECT_TRUE(shows(summer));

    // Pictures mind the case, and objects do not.
    themes.SetTheme("Summer", true);
    EXPECT_FALSE(shows(summer));
    EXPECT_TRUE(FindNamed("Summer"));

    themes.SetTheme("../Campaign/summer", true);
    EXPECT_EQ(themes.GetSprite("meadow"), nullptr);
}

TEST_F(MainMenuTest, TheCarouselSnapsAndStartsOnlyItsOwnOpenLevel) {
    options.developer = true;
    Open([](PlayerSaveData& save) { save.unlockedLevelsByDifficulty[MapDiffuculty::Normal].Add("1"); }, "LevelSelect");
    const LevelSelectUIController& carousel = *Find<LevelSelectUIController>();
    Taps({"Previous", "Next", "Next", "PlayFocused"});
    Advance(1.5f);
    // Level_3 is not unlocked, so the play press on it spent no energy and started nothing. The
    // focused card settles at full size and its neighbour at 0.75.
    EXPECT_EQ(carousel.SelectedSceneName(), "Level_3");
    EXPECT_EQ(Energy(), 30);
    EXPECT_NEAR(FindNamed("Card_Level_3")->LocalScale().x, 1, 0.01f);
    EXPECT_NEAR(FindNamed("Card_Level_2")->LocalScale().x, 0.75f, 0.01f);

    auto& card = *FindNamed("Card_Level_3")->Get<LevelButtonUI>();
    const Vec3 rest = card.thumbnail->object.LocalPosition();
    card.StartWobble();
    Advance(0.6f);
    EXPECT_NEAR(card.thumbnail->object.LocalPosition().y, rest.y + card.wobbleYOffset, 0.1f);
    card.StopWobble(true);
    EXPECT_EQ(card.thumbnail->object.LocalPosition(), rest);

    Taps({"DifficultyList", "\"Hard\""});
    EXPECT_EQ(player.Read("DifficultyList"), "Normal");

    // Dragging the card of Level_2 to the place of Level_3 shifts the row by one card and brings
    // Level_2 into focus. It is unlocked under key "1", and its start takes 5 of the 30 energy.
    player.Drag("Card_Level_2", "Card_Level_3");
    player.Tap("PlayFocused");
    player.WaitUntilScene("Level_2");
    EXPECT_EQ(PlayerSave().currentLevelId, "1");
    EXPECT_EQ(Energy(), 25);
}

TEST_F(MainMenuTest, TwoPressesOfTheCarouselsPlayInOneFrameChargeOnce) {
    options.developer = true;
    Open({}, "LevelSelect");
    const PlayButtonHandler& play = *Find<PlayButtonHandler>();
    // No frame passes between the two calls, so the first must block the second by itself, before
    // the scene change has happened.
    play.OnPlayPressed();
    play.OnPlayPressed();
    EXPECT_EQ(Energy(), 30 - play.energyCostPerLevel);
    player.WaitUntilScene("Level_1");
}

TEST_F(MainMenuTest, EveryCampaignLevelHasAScene) {
    Launch();
    for (const LevelData& level : LevelDatabase::Get().levels) {
        EXPECT_TRUE(Scenes::Exists(level.sceneName)) << level.sceneName;
    }
}

} // namespace
} // namespace orsk
