/*
 * Feeds in touches and keys before a frame steps and checks what Input then reports.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeenWhereTheyHappened) {
    for (const float x : {10.f, 20.f}) {
        InputFeed::TouchDown(InputFeed::MouseTouchId, {x, 0});
        InputFeed::TouchUp(InputFeed::MouseTouchId, {x, 0});
        InputFeed::TouchMove(InputFeed::MouseTouchId, {99, 0});
    }
    std::string story;
    // Two presses and two releases, all fed in before the first frame, come out one per frame, and
    // the moves to 99 must not shift where a release is seen.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        story += Format("{0}{1} ", Input::PointerDown() ? "down" : (Input::PointerUp() ? "up" : "-"),
                        Input::PointerPosition().x);
    }
    EXPECT_EQ(story, "down10 up10 down20 up20 ");
}

TEST_F(InputTest, LettersAreNotKeysWhileTypingAndDeveloperKeysAreOffForPlayers) {
    InputFeed::KeyChange(Key::Z, true);
    Step();
    EXPECT_TRUE(Input::KeyDown(Key::Z));
    EXPECT_FALSE(Input::DevKeyDown(Key::Z));
    // Z is still held, but no longer counts as a key once there is a typist.
    Input::SetTypist(this);
    EXPECT_FALSE(Input::KeyDown(Key::Z));
}

} // namespace
} // namespace orsk
