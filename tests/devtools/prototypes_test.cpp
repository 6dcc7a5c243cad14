/*
 * Launches the developer scenes and checks the small tools and prototypes in them: a tower bench,
 * shop levels, an enemy arena, animated interface pieces and early battle code. A component is
 * found by its type and then driven by the player's keys and taps, or called directly. Time is
 * moved on by hand with Advance and Step, so the waits are part of what is checked: many of them
 * end on purpose in the middle of a batch, an animation or a cooldown. The timer's test needs no
 * scene at all and builds its own object.
 */
#include "battle/enemies/enemy_motor.h"
#include "battle/towers/tower.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "devtools/arena/enemy_tools.h"
#include "devtools/arena/frame_counters.h"
#include "devtools/arena/prototype_hero.h"
#include "devtools/arena/timer.h"
#include "devtools/early_prototypes/first_pools.h"
#include "devtools/early_prototypes/level_selection.h"
#include "devtools/early_prototypes/paths_and_troops.h"
#include "devtools/interface_sandbox/animated_counters.h"
#include "devtools/interface_sandbox/card_reveal.h"
#include "devtools/interface_sandbox/menu_prototypes.h"
#include "devtools/interface_sandbox/motion_tests.h"
#include "devtools/shop_levels/currency_debugger.h"
#include "devtools/tower_test/tower_debug.h"
#include "engine/animation/animator.h"
#include "engine/text/strings.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "engine/ui/interface.h"
#include "progress/modes/gameplay_database.h"
#include "services/services.h"
#include "services/storage/preferences.h"
#include "support/game_test.h"

namespace orsk::dev {
namespace {

class PrototypesTest : public GameTest {
protected:
    // Holds before any test launches. The scene differs from test to test, so the launch is left
    // to them.
    PrototypesTest() { options.developer = true; }
};

TEST_F(PrototypesTest, TheTowerSceneStartsAWholeRecordAndItsStatsHold) {
    Launch("TowerTest");
    // The scene starts with no menu before it, so the save has to have been filled with towers and
    // a hero on the way.
    EXPECT_FALSE(PlayerSave().towerInstances.IsEmpty());
    EXPECT_FALSE(PlayerSave().equippedHeroID.empty());

    auto& controller = *Find<TowerDebugController>();
    player.Tap("SpawnTower");
    EXPECT_TRUE(controller.currentTower->CurrentTowerInstance());
    // Eight apart on the ground, twice the range of 4 that is set below, which puts the dummy out
    // of reach.
    EXPECT_NEAR(FlatDistance(controller.dummyTarget->Position(), controller.spawnPoint->Position()), 8, 0.01f);

    // Out of its own reach, only the timer makes it attack.
    controller.range = 4;
    controller.damage = 77;
    player.Tap("ApplyStats");
    int attacks = 0;
    controller.currentTower->OnAttackReady.Add(*this, [&] { ++attacks; });
    controller.autoAttack = true;
    // Three attacks in 3.5 seconds fit one a second, and the odd half second keeps the count away
    // from the edge of a tick.
    Advance(3.5f);
    EXPECT_EQ(attacks, 3);
    EXPECT_EQ(controller.currentTower->Stats.Damage, 77);
}

TEST_F(PrototypesTest, AShopLevelIsPaidInFullOnceAndStaysUnlocked) {
    Launch("ShopLevels");
    const float health = GameplayDatabase::Ensure().InnitCastleHP();
    auto& price = Assets::Get<ShopLevelDatabaseSO>("ShopLevels").levels[0].requirements;
    // Lists the first cost a second time, so that a balance may cover each entry alone and yet not
    // their sum. The level has to weigh the whole price before it takes anything.
    price.push_back(price.front());
    const auto gold = [&] { return ResourceManager::Instance()->GetResourceAmount(price[0].ResourceType); };

    player.Press(Key::G);
    player.Tap("ShopLevel_0/Unlock");
    player.Tap("PayNextLevel");
    // Neither button may take a part of the price or move the level on.
    EXPECT_EQ(gold(), 600);
    EXPECT_EQ(Find<CurrencyDebugger>()->currentShopLevel, 0);

    player.Press(Key::G);
    player.Tap("ShopLevel_0/Unlock");
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(GameplayDatabase::Ensure().InnitCastleHP(), health + 200);

    // Starts again from what was stored: level 0 is no longer for sale, and the one after it is.
    Relaunch("ShopLevels");
    Step();
    EXPECT_FALSE(player.CanTap("ShopLevel_0/Unlock"));
    EXPECT_TRUE(player.CanTap("ShopLevel_1/Unlock"));
}

TEST_F(PrototypesTest, ATimerWithoutATextStillWaitsAndStopsOnce) {
    auto& timer = NewObject("Timer").Add<Timer>();
    std::string heard;
    timer.OnTimerTick.Add(*this, [&](int elapsed) { heard += ToText(elapsed); });
    timer.OnTimerStopped.Add(*this, [&] { heard += "."; });
    timer.SetMaxTime(3);
    timer.StartTimer();
    Advance(1.5f);
    // Starting again at 1.5 seconds stops the first run after its one tick, "1.", and counts anew
    // from 1. The second run ends at its maximum with "123.", and the remaining two seconds add
    // neither a tick nor a second stop.
    timer.StartTimer();
    Advance(5);
    EXPECT_EQ(heard, "1.123.");
}

TEST_F(PrototypesTest, TheArenaSpawnsCountsAndHurtsItsEnemies) {
    Launch("Arena");
    Advance(1);
    // The total stops at 25, so the fourth press adds nobody.
    for (const char* count : {"10", "20", "25", "25"}) {
        player.Press(Key::L);
        EXPECT_EQ(player.Read("EnemyCount"), Format("ENEMY COUNT : {0}", count));
    }

    auto& spawner = *Find<EnemySpawnerDebugger>();
    for (int i = 0; i < 3; ++i) {
        player.Press(Key::N);
    }
    EXPECT_EQ(spawner.enemyParentTransform->ChildCount(), 3);
    // Meant to outweigh the health of whatever was spawned, so that one press clears the parent.
    spawner.damageAmount = 1e6f;
    player.Press(Key::H);
    EXPECT_TRUE(spawner.enemyParentTransform->GetAllInChildren<EnemyMotor>().IsEmpty());
}

TEST_F(PrototypesTest, TheFrameReadoutsTellASteadySixtyAsSuchPausedOrNot) {
    Launch("Arena");
    const FPSCounter& counter = *Find<FPSCounter>();
    // Speed 0 is the paused game. Scaled time stands still then, so the readouts have to go by
    // real time.
    for (const float speed : {1.f, 0.f}) {
        SCOPED_TRACE(speed);
        Time::SetScale(speed);
        Advance(1);
        EXPECT_EQ(player.Read("FrameRate"), "FPS: 60");
        EXPECT_EQ(counter.fpsText->GetColor(), counter.goodFPSColor);
        EXPECT_TRUE(player.Read("Performance").starts_with("FPS: 60\n")) << player.Read("Performance");
    }
}

TEST_F(PrototypesTest, ThePrototypeHeroHitsByItsClipAndTheRedAreaKills) {
    Launch("Arena");
    Advance(1);
    const CPIHero& hero = *Find<CPIHero>();
    player.Press(Key::F);
    Step(2);
    EXPECT_TRUE(hero.animator->IsPlaying("ability"));

    player.Tap("Bench/Attack");
    Find<EnemySpawnerDebugger>()->tierLvl = 50;
    player.Press(Key::N);
    // A Ref, not a plain reference, because the enemy may be destroyed before the last check,
    // which takes that as killed too.
    const Ref enemy = Find<EnemyMotor>();
    EXPECT_TRUE(StepUntil([&] { return enemy->currentHealth < enemy->MaxHealth; }));
    EXPECT_LT(FlatDistance(enemy->Position(), hero.Position()), 7);
    EXPECT_TRUE(StepUntil([&] { return !enemy || !enemy->IsInPlay(); }, 60));
}

TEST_F(PrototypesTest, TheSandboxCountsInBatchesAndTakesOnePick) {
    Launch("InterfaceSandbox");
    auto& coins = *Find<UICoinManager>();
    // Thirty coins are due, as the -5 adds nothing. They arrive in batches: 10 are counted after
    // 0.8 seconds and all 30 after two.
    for (const int amount : {10, 10, -5, 10}) {
        coins.AddCoinsAnimated(amount);
    }
    Advance(0.8f);
    EXPECT_EQ(coins.value, 10);
    Advance(1.2f);
    EXPECT_EQ(coins.value, 30);
    EXPECT_FALSE(FindNamed("FlyingIcon"));

    player.Tap("ShowCards");
    Advance(2.5f);
    Object& first = *FindNamed("Card_sword");
    Object& second = *FindNamed("Card_shield");
    // Taps the places where the cards lie, whether or not they still accept a pick. The second tap
    // comes after the first card is chosen and has to be ignored.
    player.TapAt(first.Get<Widget>()->PixelRect().Center());
    player.TapAt(second.Get<Widget>()->PixelRect().Center());
    Advance(0.8f);
    EXPECT_FLOAT_EQ(first.LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(second.LocalScale().x, 1);
    Advance(1);
    EXPECT_FALSE(player.Sees("HandBackdrop"));

    player.Tap("PausePlay");
    // The speed is changed while the game is paused: the scale stays 0, and the new speed shows
    // once the game runs again.
    player.Tap("Speed");
    EXPECT_EQ(Time::Scale(), 0);
    player.Tap("PausePlay");
    EXPECT_EQ(Time::Scale(), 2);

    // However the 21 hits fall, health has to end at exactly 0 and not below it.
    for (int hit = 0; hit < 21; ++hit) {
        Find<UIHealthManager>()->OnDamageButtonClicked();
    }
    Advance(1);
    EXPECT_EQ(Find<UIHealthManager>()->health, 0);
    EXPECT_TRUE(player.Sees("Skull"));
}

TEST_F(PrototypesTest, APickWithNothingSelectedLeavesTheHandOpenUntilItIsDealtAgain) {
    Launch("InterfaceSandbox");
    auto& hand = *Find<QuelmCardManager>();
    // The card is looked up before the hand is dealt, so hidden objects have to be included.
    Object& sword = *FindNamed("Card_sword", Hidden::Include);
    const auto tapSword = [&] { player.TapAt(sword.Get<Widget>()->PixelRect().Center()); };

    hand.ShowCards();
    Advance(2.5f);
    // Leaves the pick without a card to scale. The pick is used up all the same, so the tap on the
    // sword that follows does nothing.
    Interface::Select(nullptr);
    hand.ClickToScaleCard();
    tapSword();
    Advance(2);
    EXPECT_TRUE(player.Sees("HandBackdrop"));
    EXPECT_FLOAT_EQ(sword.LocalScale().x, 1);
    // The backdrop still has its alpha of 225 out of 255, so no fade has begun.
    EXPECT_FLOAT_EQ(FindNamed("HandBackdrop")->Get<Widget>()->GetColor().a, 225.f / 255);

    // Dealing again gives the pick back.
    hand.ShowCards();
    Advance(2.5f);
    tapSword();
    Advance(0.8f);
    EXPECT_FLOAT_EQ(sword.LocalScale().x, 1.2f);
    Advance(1);
    EXPECT_FALSE(player.Sees("HandBackdrop"));
}

TEST_F(PrototypesTest, TheSandboxPanelIgnoresTapsWhileItMovesAndTheMenuLetsThePausedGameRun) {
    Launch("InterfaceSandbox");
    auto& folder = *Find<MenuPanelAnimator>();
    const float closedHeight = folder.targetPanel->Size().y;
    player.Tap("Unfold");
    // The panel is still unfolding at this point. If the second tap counted, it would fold up
    // again and the entries would not be open below.
    Advance(0.3f);
    player.Tap("Unfold");
    Advance(1.5f);
    for (const Object* entry : folder.elements) {
        EXPECT_TRUE(entry->IsActiveSelf());
        EXPECT_FLOAT_EQ(entry->LocalScale().x, folder.targetScale);
    }
    EXPECT_FLOAT_EQ(folder.targetPanel->Size().y, folder.targetHeight);
    player.Tap("Unfold");
    Advance(1.8f);
    EXPECT_FALSE(folder.elements.front()->IsActiveSelf());
    EXPECT_FLOAT_EQ(folder.targetPanel->Size().y, closedHeight);

    auto& controls = *Find<MenuObjectsConrols>();
    player.Tap("PausePlay");
    player.Tap("Speed");
    player.Tap("OpenMenu");
    EXPECT_EQ(Time::Scale(), 0);
    // Closing the menu sets the chosen speed of 2, although the game was paused when it was
    // opened.
    controls.OnImageClicked_ToggleMenu();
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FALSE(player.Sees("MenuPanel"));

    auto& coins = *Find<UICoinManager>();
    // Nothing to add, so no icon may set off.
    coins.AddCoinsAnimated(0);
    EXPECT_FALSE(FindNamed("FlyingIcon"));
}

TEST_F(PrototypesTest, TheMotionTestsEndWhereTheyShould) {
    Launch("InterfaceSandbox");
    auto& bar = *Find<TestHealthBar>();
    const auto expectBar = [&bar](float health, std::string_view color) {
        EXPECT_NEAR(bar.healthBarFill->FillAmount(), health, 1e-5f);
        EXPECT_EQ(bar.healthBarFill->GetColor().ToHex(), color);
    };
    // Each hit takes 0.1: from 0.55 to 0.45 is yellow, and three more reach 0.15, which is red.
    bar.currentHealth = 0.55f;
    bar.DealDamage();
    expectBar(0.45f, "#FFEB04FF");
    for (int hit = 0; hit < 3; ++hit) {
        bar.DealDamage();
    }
    expectBar(0.15f, "#FF0000FF");
    // Negative damage heals. Five is far more than the bar holds, so it stops at 1.
    bar.TakeDamage(-5);
    expectBar(1, "#00FF00FF");

    auto& gold = *Find<TestGoldCoinAnimation>();
    const Vec3 scale = gold.targetText->object.LocalScale();
    gold.AnimateTo();
    Advance(0.2f);
    // Starts the second run while the first is still moving. The 20 of the first must not be lost,
    // so the text ends at 40, and the scale has to return to where it began instead of keeping the
    // swell it was caught in.
    gold.AnimateTo();
    Step();
    EXPECT_GE(ParseInt(gold.targetText->Text()).value_or(-1), 20);
    Advance(1);
    EXPECT_EQ(gold.targetText->Text(), "40");
    EXPECT_EQ(gold.targetText->object.LocalScale(), scale);

    auto& fan = *Find<TestPowerUpSlotAnimation>();
    fan.AnimateOpen();
    Advance(1);
    for (int i = 0; i < Count(fan.slots); ++i) {
        // The open slots are stacked 100 apart, with the first one staying at 0.
        EXPECT_FLOAT_EQ(fan.slots[i]->Offset().y, 100.f * float(i));
    }

    auto& pulse = *Find<TestPulseAnimation>();
    pulse.StopPulse();
    EXPECT_EQ(pulse.object.LocalScale(), Vec3::One);
    pulse.TogglePulse();
    Advance(0.3f);
    EXPECT_GT(pulse.object.LocalScale().x, 1);
}

TEST_F(PrototypesTest, EarlyGemsAreStoredAndALevelNeedsTheStarBeforeIt) {
    Launch("EarlyLevelSelect");
    // 150 less 100 leaves 50, so an item at 51 is refused by a single gem.
    MoneySystem::AddMoney(150);
    EXPECT_TRUE(MoneySystem::BuyItem(100));
    EXPECT_FALSE(MoneySystem::BuyItem(51));
    Advance(3);
    Relaunch("EarlyLevelSelect");
    EXPECT_EQ(player.Read("Gems"), "Gems: 50");
    MoneySystem::ResetMoney();
    EXPECT_EQ(Services().Prefs().GetInt("MoneySave", -1), 0);

    EXPECT_TRUE(player.CanTap("Levels/2"));
    EXPECT_FALSE(player.CanTap("Levels/3"));
    auto& first = *Find<LevelSelectManager>();
    // A level is known by the number in its object's name. A name that is no number has to leave
    // the button locked.
    first.object.name = "One";
    first.UpdateLevelStatus();
    first.UpdateLevelImage();
    EXPECT_FALSE(first.Get<Button>()->IsInteractable());
}

TEST_F(PrototypesTest, TheEarlyUltimateIsNotCastAtTheEdgeAndThePoolGrows) {
    Launch(EarlyBattleSceneName);
    // Dropped close to the edge, the ultimate is not cast, so no cooldown appears.
    player.Drag("Ultimate", "10,300");
    EXPECT_EQ(player.Read("UltimateCooldown"), "");
    player.Drag("Ultimate", "400,300");
    Advance(44.5f);
    EXPECT_EQ(player.Read("UltimateCooldown"), "01:15");

    // A second pool has to remove itself and leave the first as the shared instance.
    NewObject("SecondArrows").Add<ObjectPool>();
    Step();
    EXPECT_FALSE(FindNamed("SecondArrows"));
    EXPECT_EQ(ObjectPool::Instance()->object.name, "Arrows");

    // Twenty-one shots in a row need 21 projectiles. Two seconds later they are free again, so one
    // more shot reuses one and the pool stays at 21.
    for (int shot = 0; shot < 21; ++shot) {
        Find<TriProjectileTower>()->rotateProjectile();
    }
    Advance(2);
    Find<TriProjectileTower>()->rotateProjectile();
    EXPECT_EQ(ObjectPool::Instance()->object.ChildCount(), 21);
}

TEST_F(PrototypesTest, TheEarlyPathIsMeasuredAndTheSoldierFightsOnlyWhileAnEnemyIsNear) {
    Launch(EarlyBattleSceneName);
    const auto& scatter = *Find<PathCh>();
    for (const Object* point : scatter.points) {
        EXPECT_EQ(point->ChildCount(), 10);
    }
    // Three sides of the patrol's square.
    EXPECT_FLOAT_EQ(scatter.totalDistance, 3 * 16);
    EXPECT_EQ(Find<GenelPath>()->childPositions.size(), scatter.points.size());

    const Animator& troop = *FindNamed("Troop")->Get<Animator>();
    // The two flags have to change places together, first when an enemy comes near and again when
    // it is gone.
    EXPECT_TRUE(StepUntil([&] { return troop.GetBool("isAttacking") && !troop.GetBool("isIdle"); }));
    EXPECT_TRUE(StepUntil([&] { return troop.GetBool("isIdle") && !troop.GetBool("isAttacking"); }));
}

} // namespace
} // namespace orsk::dev
