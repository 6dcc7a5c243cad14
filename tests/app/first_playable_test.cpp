/*
 * Drives the tutorial and the first levels through the scripted player and checks that a newcomer
 * can finish them whatever interrupts. The fixture's helpers tap named widgets in order, pass the
 * menu's lessons and check the two tutorial flags in the save. Tests share one running game and
 * one saved record, so each step starts from the scene where the last one ended, and waits for a
 * scene or widget stand between actions. Relaunching checks what the record keeps, while loading
 * the menu directly checks leaving a level without quitting.
 */
#include "battle/enemies/enemy_motor.h"
#include "battle/towers/tower.h"
#include "core/definitions/definition_database.h"
#include "core/definitions/spell_definition.h"
#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "driver/bot.h"
#include "engine/application.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "support/game_test.h"

namespace orsk {
namespace {

using namespace driver;

class FirstPlayableTest : public GameTest {
protected:
    // Taps strictly in the order given, so a list reads as a path through the screens, each target
    // being one that the tap before it may have brought up.
    void Tap(std::initializer_list<const char*> targets) const {
        for (const char* target : targets) {
            player.Tap(target);
        }
    }

    /// Through the main menu's lessons.
    void EnterTheFirstLevel() const {
        // Name entry has to be showing or on its way. A caller that returns here after a relaunch
        // thereby also checks that an unfinished tutorial asks for the name again.
        player.WaitUntilVisible("NameEntry");
        player.Type("Sigrid");
        Tap({"ConfirmName", "PlayHighlight", "Campaign", "Level_1", "StartLevel"});
        player.WaitUntilScene("Level_1");
    }

    // Besides both flags, the main menu has to be the active scene, so this belongs right after
    // PlayTutorial and not after a later visit to a level.
    static void ExpectTutorialDone() {
        EXPECT_TRUE(PlayerSave().tutorialInGameCompleted);
        EXPECT_TRUE(PlayerSave().tutorialMetaCompleted);
        EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    }
};

// Combines the fixture with an integer parameter, which the test uses as the seed of the global
// random stream.
class TutorialSeedTest : public FirstPlayableTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialSeedTest, ANewPlayerGetsThrough) {
    // Seeded before the launch, so that what the game draws from this stream while starting up
    // depends on the seed too.
    Random() = RandomStream(GetParam());
    Launch();
    PlayTutorial(player);
    ExpectTutorialDone();
}

// The end of testing::Range is exclusive, so these are the ten seeds 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialSeedTest, testing::Range(1, 11));

// Quits at one lesson after another without clearing the save. Each round begins by waiting for
// the scene that the relaunch should lead back to, so a record that skips ahead or gets stuck
// fails at the next wait.
TEST_F(FirstPlayableTest, QuittingAtAnyLessonLeavesAWayThrough) {
    Launch();
    for (const char* lesson : {"TutorialContinue", "Card1", "PlacementOverlay", "SpellPrompt", "AimHand", "EndPanel"}) {
        player.WaitUntilScene("Level_Tutorial");
        PlayUntil(player, lesson);
        Relaunch();
    }
    player.WaitUntilScene("Level_Tutorial");
    PlayLevel(player);
    // Stops with the name field tapped but no name confirmed. The next loop's first round then has
    // to find the name entry again after the relaunch.
    Tap({"NextLevel", "NameInput"});
    Relaunch();

    for (const char* lesson : {"TutorialContinue", "MoveMarker", "AbilityPrompt"}) {
        EnterTheFirstLevel();
        PlayUntil(player, lesson);
        Relaunch();
    }
    PlayTutorial(player);
    ExpectTutorialDone();
}

// The counterpart of quitting: the process and its state in memory live on, and only the scene
// changes. The menu itself must send the player back to the unfinished lesson.
TEST_F(FirstPlayableTest, LeavingAnyLessonForTheMenuLeavesAWayThrough) {
    const auto leaveAt = [&](const char* lesson) {
        PlayUntil(player, lesson);
        // Loads the scene directly instead of tapping through a pause menu, so it works at lessons
        // that cover or block the buttons.
        Scenes::Load("MainMenu");
        player.WaitUntilScene("MainMenu");
    };
    Launch();
    for (const char* lesson : {"Card1", "PlacementOverlay", "SpellPrompt", "AimHand", "EndPanel"}) {
        // No tap leads here from the menu. The wait passes only if the main menu moves on to the
        // tutorial level by itself while that level is unfinished.
        player.WaitUntilScene("Level_Tutorial");
        leaveAt(lesson);
    }
    player.WaitUntilScene("Level_Tutorial");
    PlayLevel(player);
    Tap({"NextLevel"});
    for (const char* lesson : {"TutorialContinue", "MoveMarker", "AbilityPrompt"}) {
        EnterTheFirstLevel();
        leaveAt(lesson);
    }
    PlayTutorial(player);
    ExpectTutorialDone();
}

TEST_F(FirstPlayableTest, ThePromptRingsStayInViewAndOffTheHeroAtEveryAspect) {
    // The buttons stand at the HUD's margin from the bottom, which leaves a ring round them little room.
    const auto expectRingInView = [&](const char* prompt) {
        const Vec2 usual = App().screenSize;
        // Three shapes of the same height: 16:9, the wider 20:9 and the narrower 4:3.
        for (const Vec2 size : {Vec2{1280, 720}, Vec2{1600, 720}, Vec2{960, 720}}) {
            App().screenSize = size;
            // Lets frames pass at the new size before measuring, so that the rectangles belong to
            // this size and not to the one before.
            Step(2);
            // Over a whole breath of the ring, which goes on while the game waits.
            for (int frame = 0; frame < 90; ++frame) {
                Step();
                const Rect ring = FindNamed(prompt)->FindChild("Ring")->Get<Widget>()->PixelRect();
                // Checking two opposite corners is enough, since both rectangles are parallel to
                // the axes.
                ASSERT_TRUE(Rect({{}, size}).Contains(ring.min) && Rect({{}, size}).Contains(ring.max))
                    << Format("{0} at {1}, frame {2}: {3} {4}", prompt, size, frame, ring.min, ring.max);
                if (const Object* portrait = FindNamed("HeroPortrait")) {
                    const Rect beside = portrait->Get<Widget>()->PixelRect();
                    const Vec2 centre = ring.Center();
                    // Clamping the ring's centre to the portrait gives the portrait's nearest
                    // point. With the centre at (100, 50) and a portrait spanning 0 to 80 by 0 to
                    // 60, that is (80, 50), 20 away, so the ring must be less than 40 wide. A
                    // centre inside the portrait gives distance 0 and fails.
                    const Vec2 nearest{Clamp(centre.x, beside.min.x, beside.max.x),
                                       Clamp(centre.y, beside.min.y, beside.max.y)};
                    ASSERT_GT(Distance(centre, nearest), ring.Width() / 2) << Format("{0} at {1}", prompt, size);
                }
            }
        }
        // The taps that follow are made at the usual size again.
        App().screenSize = usual;
    };
    Launch();
    player.WaitUntilScene("Level_Tutorial");
    PlayUntil(player, "SpellPrompt");
    expectRingInView("SpellPrompt");
    PlayLevel(player);
    Tap({"NextLevel"});
    EnterTheFirstLevel();
    PlayUntil(player, "AbilityPrompt");
    expectRingInView("AbilityPrompt");
}

TEST_F(FirstPlayableTest, ASpellDisarmedBeforeTheBossIsAskedForAgain) {
    Launch();
    player.WaitUntilScene("Level_Tutorial");
    PlayUntil(player, "SpellPrompt");
    // The first tap arms the spell through the prompt and the second, on the button itself,
    // disarms it. The lesson must then show its prompt again, or the player would be left without
    // a hint.
    Tap({"SpellPrompt", "Spell"});
    player.WaitUntilVisible("SpellPrompt");
    EXPECT_TRUE(PlayLevel(player));
}

TEST_F(FirstPlayableTest, ABossOutOfViewIsAimedAtOnTheGround) {
    // A slow boss, a narrow window or a camera drawn in may leave the boss beyond the edge of the view when the lesson
    // asks for it. A throw anywhere on the ground ends the lesson, as it does for a player who sees no boss to tap.
    Launch();
    player.WaitUntilScene("Level_Tutorial");
    PlayUntil(player, "SpellPrompt");
    for (EnemyMotor& enemy : FindAll<EnemyMotor>()) {
        if (enemy.IsBoss) {
            // Only x changes, which takes the boss sideways out of view and leaves its height and
            // depth alone.
            enemy.object.SetPosition({-60, enemy.Position().y, enemy.Position().z});
        }
    }
    player.Tap("SpellPrompt");
    // Checks the premise: with the hand showing, the boss would still be in view and the rest
    // would prove nothing.
    ASSERT_FALSE(Player::Sees("AimHand"));
    EXPECT_TRUE(PlayLevel(player));
}

class SpellLessonTest : public FirstPlayableTest, public testing::WithParamInterface<const char*> {};

// A record from before the first win may hold another spell than the one the lesson is written for, or none.
TEST_P(SpellLessonTest, TheLessonEndsWhateverSpellIsEquipped) {
    Launch();
    MetaSaveManager::EnsureLoaded();
    PlayerSaveData& save = PlayerSave();
    save.equippedSpellInstanceID.clear();
    // For "None" the lookup is meant to find no spell, which leaves the equipped ID empty, as
    // cleared above.
    if (const SpellStrategySO* spell = MetaSaveManager::Instance()->abilityDatabase->Get(GetParam())) {
        SpellInstanceData instance;
        instance.InitializeFrom(*spell);
        save.equippedSpellInstanceID = instance.InstanceID;
        // The copy is filed under its own InstanceID, the same key that the equipped ID holds. If
        // the two differed, the record would name a spell that it does not contain.
        save.spellInstances[instance.InstanceID] = instance;
    }
    // The relaunch reads the stored record, so changes made only in memory have to be written
    // first.
    SaveProgress();
    Relaunch();
    player.WaitUntilScene("Level_Tutorial");
    EXPECT_TRUE(PlayLevel(player));
    Tap({"NextLevel"});
    EXPECT_TRUE(PlayerSave().tutorialInGameCompleted);
}

INSTANTIATE_TEST_SUITE_P(Spells, SpellLessonTest, testing::Values("Mending", "None"));

TEST_F(FirstPlayableTest, AHeroMovedBeforeHisLessonStillGetsTheMarker) {
    Launch();
    MetaSaveManager::EnsureLoaded();
    // Marks the tutorial level as done in memory, which brings the menu's lessons up without
    // playing that level.
    PlayerSave().tutorialInGameCompleted = true;
    EnterTheFirstLevel();
    PlayUntil(player, "TutorialContinue");
    Tap({"TutorialContinue"});
    // What his arrival publishes, in the second before the lesson pauses the game.
    EventBus::Publish("GoBjorn");
    Advance(2);
    Tap({"MoveMarker"});
    // A scale of 0 would mean that the game is still paused for a lesson that has already been
    // answered.
    EXPECT_GT(Time::Scale(), 0);
}

TEST_F(FirstPlayableTest, ATowerUpgradedWithTheWinningsHitsHarderInTheNextLevel) {
    // Plays the same steps for both readings, so the upgrade bought between them is what can make
    // the damage differ. The value is copied out before quitting, because the tower goes with its
    // level.
    const auto archerDamage = [&] {
        Tap({"Play", "Campaign", "Level_2", "StartLevel"});
        player.WaitUntilVisible("Card3");
        Tap({"\"Archer Tower\"", "Node"});
        player.Wait(1);
        const float damage = Find<Tower>()->Stats.Damage;
        Tap({"Pause", "Quit"});
        GoHome(player);
        return damage;
    };
    Launch();
    PlayTutorial(player);
    GoHome(player);
    const float before = archerDamage();
    Tap({"Collection", "TowerSlot1", "Upgrade"});
    GoHome(player);
    EXPECT_GT(archerDamage(), before);
}

} // namespace
} // namespace orsk
