/*
 * Runs coroutines on a component and reads from its story which of them got how far. The cases are
 * a routine that replaces or deactivates itself, waits on different clocks, routines that await
 * others, and delayed calls. A routine runs at once up to its first wait; Step and Advance then
 * carry it on.
 */
#include "engine/scene/scheduler.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

struct Walker final : Component {
    std::string story;
    RoutineHandle walk;

    // The text is taken by value because the routine outlives the call; a reference could dangle
    // by the time the wait ends.
    Routine Note(Wait wait, std::string text) {
        co_await wait;
        story += text;
    }

    /// The first legs end at once, each stopping itself and starting its successor.
    Routine Leg(int leg) {
        const std::string name = Format("leg {0} with a name too long to be stored inline", leg);
        if (leg < 2) {
            Run(walk, Leg(leg + 1));
            // Runs after this leg was stopped, so its frame and the heap text of name must last
            // until it next suspends. Index 4 is the digit, and the inner leg writes first: "1",
            // then "0".
            story += name[4];
        }
        co_await NextFrame();
        story += "!";
    }

    Routine PoolsItself() {
        co_await NextFrame();
        object.SetActive(false);
        object.SetActive(true);
        // Still runs, since a stopped routine goes on to its next suspension or its end. Switching
        // the object on again does not revive Outer.
        story += "a";
    }

    Routine Outer() {
        co_await PoolsItself();
        story += "never";
    }

    Routine Chain(RoutineHandle other) {
        co_await Note(Seconds(0), "a");
        co_await other;
        co_await Until([this] { return story.size() == 2; });
        story += "c";
    }
};

class RoutineTest : public EngineTest {
protected:
    // Base classes are constructed first, so the engine is up before this object is made.
    Walker& walker = NewObject("Walker").Add<Walker>();
};

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartItsSuccessor) {
    walker.Run(walker.walk, walker.Leg(0));
    EXPECT_TRUE(walker.walk);
    Step(3);
    // A single "!" shows that legs 0 and 1 did not resume after their wait; leg 2 alone did.
    EXPECT_EQ(walker.story, "10!");
    EXPECT_FALSE(walker.walk);
    EXPECT_EQ(PerRun<Scheduler>().Count(), 0);
}

TEST_F(RoutineTest, DeactivationFromInsideEndsTheWholeChainForGood) {
    const RoutineHandle handle = walker.Run(walker.Outer());
    Step(3);
    EXPECT_EQ(walker.story, "a");
    EXPECT_FALSE(handle);

    walker.object.SetActive(false);
    // An inactive object accepts no routine, and the handle is empty from the start.
    EXPECT_FALSE(walker.Run(walker.Outer()));
}

TEST_F(RoutineTest, AtSpeedZeroOnlyGameTimeStandsStill) {
    Time::SetScale(0);
    walker.Run(walker.Note(Seconds(1), "game"));
    walker.Run(walker.Note(RealSeconds(1), "real "));
    walker.Run(walker.Note(EndOfFrame(), "end "));
    walker.Run(walker.Note(Seconds(0), "zero "));
    Step(60);
    EXPECT_EQ(walker.story, "zero end real ");
    Time::SetScale(2);
    // At double speed a frame brings 2/60 of a second: 29 frames give 0.97, the thirtieth
    // completes the second.
    Step(29);
    EXPECT_EQ(walker.story, "zero end real ");
    Step();
    EXPECT_EQ(walker.story, "zero end real game");
}

TEST_F(RoutineTest, RoutinesWaitForEachOther) {
    walker.Run(walker.Chain(walker.Run(walker.Note(Seconds(0.5), "b"))));
    Advance(1);
    EXPECT_EQ(walker.story, "abc");
}

TEST_F(RoutineTest, DelayedCallsOutliveHidingButNotTheComponent) {
    int ticks = 0;
    int late = 0;
    walker.Every(1, [&] { ++ticks; }, 1);
    walker.After(5, [&] { ++late; });
    walker.object.SetActive(false);
    // Ticks fall at 1, 2 and 3 seconds although the object is hidden. The call due at 5 is lost,
    // because the component goes at 3.5.
    Advance(3.5f);
    walker.object.Destroy();
    Advance(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(late, 0);
}

} // namespace
} // namespace orsk
