/*
 * Plays tweens on one box and compares its pose, and the letters left by callbacks, with values
 * worked out by hand. Slide makes the usual tween, a linear move along x, and Note the usual
 * callback. Tests set the time scale before or after making a tween on purpose, because that
 * decides which clock it follows. Advance then moves time on, and the handle turns false once the
 * tween has ended.
 */
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

class TweenTest : public EngineTest {
protected:
    // Linear easing keeps the expected positions simple: half the time is half the way.
    Tween Slide(float to, float seconds = 1) { return Tween::Move(box, Axis::X, to, seconds).Eased(Ease::Linear); }
    Tween::Call Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float X() const { return box.Position().x; }

    Object& box = NewObject("Box");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndPlaysOnWhileHidden) {
    const Tween tween = Slide(4).Relative().Delay(1).OnComplete(Note('c'));
    // Set after the tween was made but before its delay ends, so the start is read as 10. Half a
    // second into the move it is at 10 + 4 / 2 = 12.
    box.SetPosition({10, 0, 0});
    box.SetActive(false);
    Advance(1.5f);
    EXPECT_NEAR(X(), 12, 1e-3);
    Advance(0.5f);
    EXPECT_EQ(X(), 14);
    EXPECT_FALSE(tween);
    Advance(1);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, KeepsTheClockThatItWasMadeWith) {
    Slide(1);
    Time::SetScale(0);
    // Made at speed zero, so it follows real time, whereas the slide above keeps to game time.
    Tween::Scale(box, 3, 1).Eased(Ease::Linear);
    Advance(0.5f);
    EXPECT_EQ(X(), 0);
    Time::SetScale(2);
    Advance(0.25f);
    // A quarter second at double speed is 0.5 of game time for the slide. The scale has had 0.75
    // of real time: 1 + 2 * 0.75 = 2.5.
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    EXPECT_NEAR(box.LocalScale().x, 2.5f, 1e-3);
}

TEST_F(TweenTest, LoopsEndAsTheirKindSays) {
    for (const auto& [loop, midway, end] :
         {std::tuple(Loop::Restart, 1.f, 4.f), {Loop::BackAndForth, 3.f, 0.f}, {Loop::Incremental, 5.f, 8.f}}) {
        for (const bool inSequence : {false, true}) {
            box.SetPosition({});
            const Tween slide = Slide(4).Relative();
            (inSequence ? Tween::Sequence(box).Then(slide) : slide).Loops(2, loop);
            // A quarter into the second loop: Restart is at 1, BackAndForth at 4 - 1 = 3,
            // Incremental at 4 + 1 = 5. A sequence holding the slide must loop just the same.
            Advance(1.25f);
            EXPECT_NEAR(X(), midway, 1e-3) << EnumName(loop) << inSequence;
            Advance(1);
            EXPECT_NEAR(X(), end, 1e-3) << EnumName(loop) << inSequence;
        }
    }
}

TEST_F(TweenTest, ASequenceSkipsNothingInALongFrame) {
    // Four steps start at time 0 and are played in the order they were added, each for its full
    // share of the frame. So "c", due at 0.1, comes before "d", due at 0.05, and "b", added last,
    // follows both.
    Tween::Sequence(box)
        .ThenCall(Note('a'))
        .Then(Slide(1, 0.1f).Relative().OnComplete(Note('c')))
        .With(Tween::After(box, 0.05f, Note('d')))
        .ThenWait(0.1f)
        .ThenCall(Note('e'))
        .CallAt(0, Note('b'))
        .Loops(2)
        .OnComplete(Note('!'));
    // One frame now brings 100/60, about 1.67 seconds, more than the two loops of 0.2 seconds
    // together.
    Time::SetScale(100);
    Step();
    EXPECT_EQ(notes, "acdbeacdbe!");
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, OnlyCompletingCallsTheCompletion) {
    Slide(1).OnComplete(Note('h')).Kill();
    Slide(2).OnComplete(Note('i')).Id("slide");
    Tween::KillAll("slide");
    const Tween sequence = Tween::Sequence(*this).ThenWait(0.1f).Then(Slide(3)).OnComplete(Note('s'));
    // The sequence itself targets the fixture, but a step in it moves the box, and that is enough
    // to end the whole sequence.
    Tween::KillAll(box);
    EXPECT_FALSE(sequence);
    Advance(2);
    EXPECT_EQ(X(), 0);

    Slide(4).Delay(1).OnComplete(Note('c'));
    // Completing skips the remaining delay, sets the end value at once and calls the completion,
    // which does not come again later.
    Tween::CompleteAll(box);
    EXPECT_EQ(X(), 4);
    Advance(3);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ASequenceMadeWhereAnEndedOneWasPlaysOnlyItsOwnSteps) {
    const Tween ended = Tween::Sequence(box).ThenCall(Note('a')).Then(Slide(1)).ThenCall(Note('b')).Then(Slide(2));
    Advance(2.5f);
    ASSERT_FALSE(ended);
    const Tween fresh = Tween::Sequence(box).Then(Slide(4, 0.5f)).ThenCall(Note('x')).OnComplete(Note('!'));
    // This handle is out of date and must not stop the fresh sequence, even if that one took over
    // its place.
    ended.Kill();
    Advance(0.25f);
    // The ended sequence left the box at 2, so halfway to 4 is 3.
    EXPECT_NEAR(X(), 3, 1e-3);
    Advance(0.25f);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "abx!");
    EXPECT_FALSE(fresh);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrOwnerEvenFromInsideItsOwnStep) {
    Object& owner = NewObject("Owner");
    Tween::After(*this, 0.5f, Note('o')).OwnedBy(owner);
    owner.Destroy();
    // The first step destroys the sequence's own target, so neither the later steps nor the
    // completion may run.
    Tween::Sequence(box).ThenCall([this] { box.Destroy(); }).ThenCall(Note('s')).Then(Slide(1)).OnComplete(Note('c'));
    // Made after the sequence, it finds its target already doomed and does not report a single
    // update.
    Slide(1).Loops(Tween::Forever).OnUpdate(Note('u'));
    Advance(2);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AwaitingEndsWithACompletionOrAKill) {
    struct Waiter final : Component {
        Routine Wait(Tween tween) {
            co_await tween;
            ++woken;
        }
        int woken = 0;
    };
    auto& waiter = box.Add<Waiter>();
    const Tween paused = Slide(1).Pause();
    waiter.Run(waiter.Wait(paused));
    waiter.Run(waiter.Wait(Slide(1)));
    Advance(2);
    EXPECT_EQ(waiter.woken, 1);
    // A kill wakes the waiting routine too, which would otherwise wait forever on the paused
    // tween.
    paused.Kill();
    Step();
    EXPECT_EQ(waiter.woken, 2);
}

TEST_F(TweenTest, PunchesShakesAndFullTurnsEndWhereTheyBegan) {
    Tween::PunchScale(box, Vec3::One, 1);
    Tween::ShakePosition(box, Vec3::One, 1);
    Tween::Turn(box, {0, 360, 0}, 1).Eased(Ease::Linear);
    Advance(0.25f);
    EXPECT_GT(box.LocalScale().x, 1.5f);
    EXPECT_NE(box.Position(), Vec3::Zero);
    // A quarter of the turn faces +x. Blending just the first and last rotation would show no
    // turn, as 360 degrees ends where it starts.
    EXPECT_NEAR(box.Forward().x, 1, 1e-3);
    Advance(1);
    EXPECT_EQ(box.LocalScale(), Vec3::One);
    EXPECT_EQ(box.Position(), Vec3::Zero);
    EXPECT_NEAR(box.Forward().z, 1, 1e-3);
}

TEST_F(TweenTest, ALargeCountArrivesExactly) {
    int shown = 0;
    // A float cannot hold this number: its steps are 128 wide here, and it would arrive as
    // 2,000,000,000.
    Tween::Between(box, 0, 2'000'000'001, 1, [&](int value) { shown = value; });
    Advance(1);
    EXPECT_EQ(shown, 2'000'000'001);
}

TEST(Easing, NoEaseJumpsAndASmoothCurveStaysWithinItsKeys) {
    // The steep rise to 0.95 followed by a nearly flat stretch is where a smooth curve is tempted
    // to overshoot 1.
    const Curve curve{{{0, 0}, {0.1f, 0.95f}, {0.6f, 1}, {1, 0}}};
    for (int i = 0; i < 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        for (const Ease ease : EnumValues<Ease>()) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.03f) << EnumName(ease);
        }
        ASSERT_NEAR(curve.At(t), 0.5f, 0.50001f);
    }
    EXPECT_FLOAT_EQ(curve.At(0.1f), 0.95f);
}

} // namespace
} // namespace orsk
