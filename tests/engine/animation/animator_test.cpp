/*
 * Checks which clip an animator picks from its flags and triggers, and when it raises that clip's
 * events. The fixture writes a small clip set, loads it as content, and records events, entries
 * and exits in the order they come. The tests then set flags, step the simulated time and compare
 * those records.
 */
#include "engine/animation/animator.h"
#include "engine/data/content.h"
#include "engine/models/model.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

using Names = std::vector<std::string>;

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        // The tests count on death outranking ability, and ability outranking attack, as the
        // states are listed. Event times are shares of a clip's length: "Hit" at 0.5 of 0.1
        // seconds comes after 0.05.
        WriteDataFile("content/clips.json", R"({ "$type": "ClipSet", "unit": {
            "states": { "death": ["isDead"], "ability": ["isAbility1"], "attack": ["isAttacking"] },
            "clips": { "idle": {}, "death": { "loop": false },
                       "attack": { "length": 0.1, "events": { "Hit": 0.5, "Swing": 0 } },
                       "ability": { "loop": false, "events": { "Cast": 0.8 } } } } })");
        AssetTypes types;
        RegisterModelAssets(types);
        ASSERT_EQ(LoadContent(dataDir + "/content", types), Names{});
        animator = NewObject("Unit").Add<Animator>();
        animator->SetClips(&Assets::Get<ClipSet>("unit"));
        animator->OnClipEvent.Add(*this, [this](const std::string& name) { events.push_back(name); });
        animator->OnStateEntered.Add(*this, [this](const Clip& clip) { states.push_back("+" + clip.name); });
        animator->OnStateExited.Add(*this, [this](const Clip& clip) { states.push_back("-" + clip.name); });
    }

    Ref<Animator> animator;
    Names events;
    Names states;
};

TEST_F(AnimatorTest, RaisesEachEventOnceAPassInOrderEvenWhenAFrameSpansPasses) {
    Time::SetScale(8);
    animator->SetBool("isAttacking", true);
    Step(20);

    // With frames of 1/60 second, 20 steps at speed 8 make 2.67 seconds, or 26.67 passes of 0.1.
    // The 27th pass has got beyond its half, so both events have come 27 times.
    ASSERT_EQ(Count(events), 2 * 27);
    for (int index = 0; index < Count(events); ++index) {
        EXPECT_EQ(events[index], index % 2 == 0 ? "Swing" : "Hit");
    }
}

TEST_F(AnimatorTest, AFlagClearedAndSetWithinAFrameDoesNotRestartItsClip) {
    for (int frame = 0; frame < 10; ++frame) {
        animator->SetBool("isAttacking", false);
        animator->SetBool("isAttacking", true);
        Step();
    }
    // Time adds up beyond one pass; a restart in each frame would leave it at a single frame's
    // worth.
    EXPECT_NEAR(animator->NormalizedTime(), 10 * FrameSeconds / 0.1f, 1e-3f);

    animator->SetBool("isAttacking", false);
    Step();
    EXPECT_EQ(states, (Names{"+attack", "-attack", "+idle"}));
}

TEST_F(AnimatorTest, ATriggeredClipPlaysThroughWhateverLesserFlagsSay) {
    animator->SetTrigger("isAbility1");
    // Clearing the flag of the same name must not take back the trigger.
    animator->SetBool("isAbility1", false);
    Step();
    animator->SetBool("isAttacking", true);
    Advance(0.9f);
    EXPECT_EQ(events, Names{"Cast"});

    Advance(0.2f);
    EXPECT_TRUE(animator->IsPlaying("attack"));
}

TEST_F(AnimatorTest, AMoreUrgentClipCutsATriggeredOneShort) {
    animator->SetTrigger("isAbility1");
    Step();
    animator->SetBool("isDead", true);
    // Long enough for "Cast" to have come, had the ability gone on.
    Advance(2);
    EXPECT_EQ(events, Names{});
    EXPECT_TRUE(animator->IsPlaying("death"));
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopRaisesItsEventOnceAndNotWhilePaused) {
    animator->SetBool("isAbility1", true);
    Time::SetScale(0);
    Advance(2);
    EXPECT_EQ(events, Names{});

    Time::SetScale(1);
    Advance(3);
    EXPECT_EQ(events, Names{"Cast"});
}

TEST_F(AnimatorTest, AHandlerMayHideTheObjectWhichThenWakesAfresh) {
    // Added after the recorder, so "Swing" is noted before the object is hidden. The "Hit" due
    // within the same long frame must then not follow.
    animator->OnClipEvent.Add(*this, [this] { animator->object.SetActive(false); });
    Time::SetScale(8);
    animator->SetBool("isAttacking", true);
    Step(3);
    EXPECT_EQ(events, Names{"Swing"});

    animator->object.SetActive(true);
    animator->object.SetActive(false);
    animator->object.SetActive(true);
    Step();
    EXPECT_FALSE(animator->GetBool("isAttacking"));
    EXPECT_TRUE(animator->IsPlaying("idle"));
    // One step at speed 8, counted from the start of the idle clip.
    EXPECT_NEAR(animator->NormalizedTime(), 8 * FrameSeconds, 1e-4f);
}

} // namespace
} // namespace orsk
