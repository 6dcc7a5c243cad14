/*
 * Plays through dealing, picking and placing cards, and checks that the game stops for a hand and
 * goes on after it. A typical test starts with Play, narrows the deck with Stack, asks for a hand
 * with ActivateCards and then taps as a player would. The time scale and the input lock are shared
 * with the pause, the revive panel and the end of the level, so the checks read them to see
 * whether something still holds the game.
 */
#include "battle/camera/level_camera.h"
#include "battle/cards/card_level_test.h"
#include "battle/cards/reroll.h"
#include "battle/cards/upgrade_cards.h"
#include "battle/cards/wave_card_ui.h"
#include "battle/hud/wave_banner.h"
#include "battle/level/input_manager.h"
#include "battle/level/level_manager.h"
#include "battle/level/revive.h"
#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "core/resources/resource_manager.h"
#include "core/save/first_instance.h"
#include "progress/cards/card_picker.h"

#include <set>

namespace orsk {
namespace {

class HandTest : public CardLevelTest {
protected:
    // Collected in a set, so equal cards count once: a size of 3 means three different cards.
    static std::set<std::string> Dealt() {
        std::set<std::string> names;
        for (const WaveCardUI* view : Hand().waveCardUIs) {
            if (view->rewardModifier) {
                names.insert(view->rewardModifier->AssetName());
            }
        }
        return names;
    }
    /// Leaves the fallback cards, and these.
    static void Stack(std::initializer_list<const char*> names) {
        Hand().runtimePicker->runtimeOptions.clear();
        for (const char* name : names) {
            Hand().runtimePicker->runtimeOptions.push_back({Card(name), 1});
        }
    }
    static ResourceManager& Wallet() { return *ResourceManager::Instance(); }
    static int Held(std::string_view id) { return Wallet().GetResourceAmount(Wallet().GetByID(id)); }
};

TEST_F(HandTest, TheFirstHandHoldsTheGameUntilItsTowerStands) {
    Open();
    EXPECT_EQ(Dealt(), (std::set<std::string>{"BuildArcher", "BuildBomber", "BuildMagic"}));
    EXPECT_FALSE(player.Sees("Reroll"));
    player.Tap("Card2");
    player.WaitUntilGone("Card2");
    // Taking a tower card does not let go of the game: time stays at 0 and Pause is out of reach
    // until the tower is placed on a node.
    EXPECT_TRUE(player.Sees("PlacementOverlay"));
    EXPECT_FALSE(player.CanTap("Pause"));
    EXPECT_EQ(Time::Scale(), 0);

    player.Tap(FreeNode().object.name);
    player.WaitUntilGone("PlacementOverlay");
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_FALSE(Hand().IsBusy());
}

TEST_F(HandTest, TheTowersThatLaterLevelsGrantAreDealtAndBuiltByTheirOwnCards) {
    const std::vector<std::string> granted = {"ArcherBurn", "BomberFreeze", "MagicWeak"};
    Launch("Level_2");
    for (int slot = 0; slot < Count(granted); ++slot) {
        // Given and equipped before Open loads the level, since the opening hand offers the
        // equipped towers.
        GiveFirstInstance(*MetaSaveManager::Instance()->towerDatabase->Get(granted[slot]));
        PlayerSave().equippedTowerInstanceIDs[slot] = FindInstanceByDefinitionID(granted[slot], EntityType::Tower);
    }
    Open();
    EXPECT_EQ(Dealt(), (std::set<std::string>{"BuildArcherBurn", "BuildBomberFreeze", "BuildMagicWeak"}));
    player.Tap("Card1");
    player.WaitUntilGone("Card1");
    Node& node = FreeNode();
    player.Tap(node.object.name);
    player.WaitUntilGone("PlacementOverlay");
    ASSERT_TRUE(node.GetTower());
    // Which of the three lies in the first slot is left open. The test notes what was built, and
    // the loop below builds just the other two.
    const std::string first = node.GetTower()->towerID;
    EXPECT_TRUE(std::ranges::count(granted, first)) << first;

    for (const std::string& id : granted) {
        const Tower& tower = id == first ? *node.GetTower() : Build(id);
        EXPECT_EQ(tower.towerID, id);
        const InGameTowerUpgradeRewardSO* upgrade = Tower::FindUpgradeCardForTower(id);
        ASSERT_TRUE(upgrade) << id;
        EXPECT_TRUE(std::ranges::any_of(Hand().runtimePicker->runtimeOptions, [&](const WeightOption& option) {
            return option.card.Get() == upgrade;
        })) << id;
        EXPECT_TRUE(upgrade->IsEligible()) << id;
    }
}

TEST_F(HandTest, OnlyTheFirstPressOnAHandCounts) {
    Play();
    Stack({"GoldPurse"});
    // Enough for a reroll, as three of them take 300 in the reroll test below. A balance still at
    // 500 therefore shows a refused request, not an empty purse.
    Wallet().Set(Wallet().GetByID("Diamond"), 500);
    const int gold = Held("Gold");
    Hand().ActivateCards();
    Advance(1);
    EXPECT_EQ(Dealt().size(), 3) << "fallback cards fill the hand";
    // Each of the thirty frames presses all the cards and asks for a reroll, yet gold may rise by
    // 50 once, the worth of a single purse.
    for (int frame = 0; frame < 30; ++frame) {
        for (WaveCardUI* view : Hand().waveCardUIs) {
            view->PlaySelectionAnimation();
        }
        Hand().RequestReroll();
        Step();
    }
    EXPECT_EQ(Held("Gold"), gold + 50);
    EXPECT_EQ(Held("Diamond"), 500);
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_FALSE(InputManager::InteractionLocked());
}

TEST_F(HandTest, EveryLevelUpGetsItsHandInTurn) {
    Play();
    Stack({"BuildArcher"});
    // Three requests put one hand on the table and leave two owed, so the count reads 2, 1, 0 as
    // the hands are picked in turn.
    for (int i = 0; i < 3; ++i) {
        Hand().ActivateCards();
    }
    for (int owed = 2; owed >= 0; --owed) {
        player.Tap("Card1");
        player.WaitUntilVisible("PlacementOverlay");
        Advance(1);
        EXPECT_EQ(Hand().OwedHands(), owed);
        player.Tap(FreeNode().object.name);
    }
    Advance(1);
    // One archer from Play and three from the cards.
    EXPECT_EQ(FindAll<Tower>().Count(), 4);
    EXPECT_GT(Time::Scale(), 0);
}

TEST_F(HandTest, AFullMapIsOfferedNoTowerAndAnEmptyHandResumes) {
    Play();
    while (InstantiateTower::Instance()->HasFreeNode()) {
        Build("Archer");
    }
    // The one stacked card could not be placed on a full map, so the hand must leave it out.
    Stack({"BuildArcher"});
    Hand().ActivateCards();
    EXPECT_FALSE(Dealt().contains("BuildArcher"));

    Hand().DeactivateCards();
    // The opening hand is made of tower cards, so here nothing is left to deal. It has to end by
    // itself, or the game would stay stopped with no card to tap.
    Hand().ActivateInnitCards();
    EXPECT_FALSE(Hand().IsBusy());
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_FALSE(InputManager::InteractionLocked());
}

TEST_F(HandTest, AHandWaitsOutAPauseAndNeverOutlastsTheLevel) {
    Play();
    Time::SetScale(0);
    Hand().ActivateCards();
    // This second hand is still owed when the level is won, so the empty table at the end shows
    // that it was dropped along with the one on view.
    Hand().ActivateCards();
    Advance(1);
    EXPECT_TRUE(Dealt().empty());
    Time::SetScale(1);
    player.WaitUntilVisible("Card3");

    LevelManager::Instance()->WinGame();
    Advance(1);
    EXPECT_TRUE(Dealt().empty());
    EXPECT_FALSE(InputManager::InteractionLocked());
}

TEST_F(HandTest, AHandThatTheGameStopsForAsItOpensLeavesTheWorldToWhatStoppedIt) {
    // The tutorial's spell lesson may stop the game while the camera eases out for a hand, and then waits for a throw
    // on the ground.
    Play();
    Stack({"GoldPurse"});
    // From this zoom the camera has to ease out before the cards open, which leaves a gap in which
    // the game can be stopped.
    BetterCameraController::Instance()->SetZoomNormalized(0);
    Advance(1);
    Hand().ActivateCards();
    Time::SetScale(0);
    Advance(1);
    EXPECT_TRUE(Dealt().empty());
    // A lock held here would keep the player from the very throw that the stopped game waits for.
    EXPECT_FALSE(InputManager::InteractionLocked());
    Time::SetScale(1);
    player.WaitUntilVisible("Card1");
    EXPECT_TRUE(InputManager::InteractionLocked()) << "while the cards are up";
}

TEST_F(HandTest, AHandStillHoldsTheGameAfterAReviveOverIt) {
    Play();
    Stack({});
    Hand().ActivateCards();
    RevivePanelController::Open();
    player.Tap("Revive");
    // The revive is done, but the hand beneath it still needs the stop; time runs again after the
    // pick.
    EXPECT_EQ(Time::Scale(), 0);
    player.Tap("Card1");
    Advance(1);
    EXPECT_GT(Time::Scale(), 0);
}

TEST_F(HandTest, AWaveBannerWaitsOutAHandUnseen) {
    Play();
    Stack({"GoldPurse"});
    ShowWaveBanner(WaveBanner::NewWave, "NEW WAVE!");
    Step();
    ASSERT_TRUE(player.Sees("WaveBanner"));
    Hand().ActivateCards();
    player.WaitUntilVisible("Card1");
    // Behind the cards, the paused banner would be a blank band: the cards hide its words.
    EXPECT_FALSE(player.Sees("WaveBanner"));
    player.Tap("Card1");
    player.WaitUntilGone("Card1");
    // The words come back after the pick: the banner's time did not run out behind the cards.
    EXPECT_TRUE(player.Sees("\"NEW WAVE!\""));
}

TEST_F(HandTest, RerollsArePaidAndCountedForEachHand) {
    Play();
    Stack({});
    // Three rerolls take 300 and leave 99, too little for another, so the second hand can be tried
    // with rerolls left but no means to pay.
    Wallet().Set(Wallet().GetByID("Diamond"), 399);
    Hand().ActivateCards();
    Hand().ActivateCards();
    for (int i = 0; i < 3; ++i) {
        // The second tap of each pair must neither count nor charge: the rerolls left go 2, 1, 0.
        player.DoubleTap("Reroll");
        EXPECT_EQ(RerollManager::Instance()->GetRemainingRerolls(), 2 - i);
        Advance(1);
    }
    EXPECT_FALSE(player.CanTap("Reroll"));
    // Refused in a direct call too, not just by the button, and without a charge.
    EXPECT_FALSE(RerollManager::Instance()->TryReroll());
    EXPECT_EQ(Held("Diamond"), 99);

    player.Tap("Card1");
    Advance(1);
    EXPECT_EQ(RerollManager::Instance()->GetRemainingRerolls(), 3);
    // The new hand has its three rerolls back, but 99 diamonds do not pay for one, so neither
    // number moves.
    player.Tap("Reroll");
    EXPECT_EQ(RerollManager::Instance()->GetRemainingRerolls(), 3);
    EXPECT_EQ(Held("Diamond"), 99);
}

} // namespace
} // namespace orsk
