/*
 * Counts the owners of a shared pointer that closures capture, to show when Callback copies, moves
 * and releases them, and checks emptiness and mutable state.
 */
#include "engine/base/callback.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace orsk {
namespace {

TEST(Callback, AClosureLivesAsLongAsTheLastCallbackThatHoldsItWhereverItIsKept) {
    const auto held = std::make_shared<int>(5);
    // Fills Room by itself, so a closure that also captures held is larger than Room.
    const std::array<char, Callback<int(int)>::Room> ballast{};
    const auto small = [held](int plus) { return *held + plus; };
    const auto large = [held, ballast](int plus) { return *held + plus + ballast[0]; };
    for (const Callback<int(int)>& made : {Callback<int(int)>(small), Callback<int(int)>(large)}) {
        const long before = held.use_count();
        {
            Callback<int(int)> copy = made;
            Callback<int(int)> moved = std::move(copy);
            EXPECT_FALSE(copy);
            EXPECT_EQ(held.use_count(), before + 1);
            // Each full callback has its own copy of the closure, and assigning over one must
            // release the old copy, so the count ends at two above before, not three.
            copy = moved;
            moved = made;
            EXPECT_EQ(held.use_count(), before + 2);
            EXPECT_EQ(moved(1) + copy(2), 13);
            moved = nullptr;
            EXPECT_EQ(held.use_count(), before + 1);
        }
        EXPECT_EQ(held.use_count(), before);
    }
}

TEST(Callback, CountsAsEmptyWhenMadeFromNothingAndChangesWhatItsClosureHolds) {
    EXPECT_FALSE(Callback<void()>(std::function<void()>()));
    EXPECT_FALSE(Callback<void()>(static_cast<void (*)()>(nullptr)));
    // The callback is const, yet the count inside its closure goes on from 1 to 2 between calls.
    const Callback<int()> counter = [count = 0]() mutable { return ++count; };
    counter();
    EXPECT_EQ(counter(), 2);
}

} // namespace
} // namespace orsk
