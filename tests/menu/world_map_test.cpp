/*
 * Plays the world map: clearing fog, collecting gold, buying a shortcut, opening a gate and
 * overlapping clearings. Fog decides what can be used, since an object changes state when a
 * clearing reaches it, and taking a reward or buying a shortcut clears more. Clearings grow over
 * time, so a test has to let time pass before it reads a state.
 */
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "menu/startup/popup_flow.h"
#include "menu/world_map/fog.h"
#include "menu/world_map/world_map_kinds.h"
#include "support/game_test.h"

namespace orsk {
namespace {

class WorldMapTest : public GameTest {
protected:
    void SetUp() override {
        options.developer = true;
        Launch("WorldMap");
        Find<MetaPopupFlowController>()->stepBehaviours.clear();
        ASSERT_TRUE(StepUntil([] { return !driver::Player::Sees("LoadingScreen"); }));
    }

    void Tap(const char* target) {
        player.Tap(target);
        Advance(1.2f);
    }

    static WorldMapObject& On(const char* name) { return *FindNamed(name)->Get<WorldMapObject>(); }
    static int Gold() {
        return ResourceManager::Instance()->GetResourceAmount(ResourceManager::Instance()->GetByID("Gold"));
    }
};

TEST_F(WorldMapTest, RewardsAndShortcutsSpreadTheClearingAndMoveGoldOnce) {
    const int gold = Gold();
    Tap("MapReward_Gold");
    EXPECT_EQ(Gold(), gold) << "it is still in the fog";

    // Space clears enough fog to reach the reward but not MapLevel_2. Taking the reward is what
    // uncovers that level.
    player.Press(Key::Space);
    Advance(1);
    EXPECT_EQ(On("MapLevel_2").GetState(), LevelState::Hidden);
    Tap("MapReward_Gold");
    Tap("MapReward_Gold");
    EXPECT_EQ(Gold(), gold + 150);
    EXPECT_EQ(On("MapLevel_2").GetState(), LevelState::Revealed);

    Tap("BuyShortcut");
    // Asks for the same shortcut again without the button. It costs 100 once, so 150 - 100 leaves
    // 50 above the start.
    Find<WorldMapPaidReveal>()->TryPurchase();
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_EQ(On("MapLevel_6").GetState(), LevelState::Revealed);

    Tap("MapLevel_1");
    EXPECT_TRUE(driver::Player::Sees("LevelPopup"));
}

TEST_F(WorldMapTest, AGateWantsThePreviousRegionUncoveredAndStarsOfAnyDifficulty) {
    // Set by hand, so the gate can be tapped while the region before it is still covered.
    On("Gate").SetState(LevelState::Revealed);
    PlayerSave().levelStars["0"][MapDiffuculty::Normal] = 3;
    Tap("Gate");
    EXPECT_TRUE(WasLogged("Finish the previous region first"));

    Find<FogRevealManager>()->Reveal({9, 9}, 5);
    Advance(1);
    Tap("Gate");
    EXPECT_TRUE(WasLogged("You need 5 stars. You have 3."));

    // Stars of one level add up across difficulties: 3 on Normal and 2 on Hard make the 5 wanted.
    PlayerSave().levelStars["0"][MapDiffuculty::Hard] = 2;
    Tap("Gate");
    EXPECT_EQ(On("Gate").GetState(), LevelState::Unlocked);
    EXPECT_EQ(On("MapLevel_5").GetState(), LevelState::Revealed);
}

TEST_F(WorldMapTest, AnEleventhClearingTakesTheOldestWhichNeverCompletes) {
    FogRevealManager& fog = *Find<FogRevealManager>();
    fog.Reveal({5, 8.5f}, 1);
    // No time passes in between, so all eleven clearings are under way together. The tenth of
    // these pushes out the first one, which leaves its spot fogged and MapLevel_1 hidden.
    for (int i = 0; i < 10; ++i) {
        fog.Reveal({30, 8}, 1);
    }
    Advance(1);
    EXPECT_GT(fog.Depth({5, 8.5f}), 0);
    EXPECT_EQ(On("MapLevel_1").GetState(), LevelState::Hidden);
    EXPECT_TRUE(On("MapLevel_7").IsVisibleInFog());
    EXPECT_EQ(On("MapLevel_7").GetState(), LevelState::Locked);
}

} // namespace
} // namespace orsk
