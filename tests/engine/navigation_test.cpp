/*
 * Sends a walker round obstacles on a small field and samples splines. SetDestination finds the
 * way at once and stepping moves the walker along it. WalkToTheEnd checks the ground under the
 * walker as it steps, until no path is left.
 */
#include "engine/math/spline.h"
#include "engine/navigation/walkable_area.h"
#include "engine/navigation/walker.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

/// A wall at x 5 to 6 that is open above z 8, and a river at x 12 to 14 with no crossing.
class NavigationTest : public EngineTest {
protected:
    void WalkToTheEnd() {
        ASSERT_TRUE(StepUntil([this] {
            EXPECT_TRUE(area.IsWalkable(walker.Position()));
            return !walker.HasPath();
        }));
    }

    WalkableArea& area = NewObject("Ground").Add<WalkableArea>(Rect{{0, 0}, {20, 10}}, 1.f, [](Vec3 point) {
        // The comparisons are strict, so the edges at 5, 6, 12 and 14 can be walked on, and a
        // blocked way may end there.
        return !(point.x > 5 && point.x < 6 && point.z < 8) && !(point.x > 12 && point.x < 14);
    });
    Walker& walker = NewObject("Hero", {1, 0, 1}).Add<Walker>();
};

TEST_F(NavigationTest, WalksRoundAWallAndKnowsHowFarAtOnce) {
    // A way found before, through the gap the other way round, leaves nothing in this one.
    walker.SetDestination({11, 0, 9});
    walker.SetDestination({10, 0, 1});
    // Up to the corner at (5, 8), across the gap and down again is about 8.1 + 1 + 8.1 = 17.1,
    // known before a step is taken.
    EXPECT_NEAR(walker.RemainingDistance(), 18, 1);
    walker.Stop();
    Step(5);
    EXPECT_EQ(walker.Position(), (Vec3{1, 0, 1}));
    walker.Resume();
    Step();
    EXPECT_NEAR(walker.Velocity().Length(), walker.speed, 1e-3);
    WalkToTheEnd();
    EXPECT_NEAR(Distance(walker.Position(), {10, 0, 1}), 0, 1e-3);
}

TEST_F(NavigationTest, AnUnreachablePointBecomesTheNearestReachableOne) {
    // In turn: across the river, inside the wall and off the field. The walker goes on from where
    // it last ended, and 5.4 is nearer to 5 than to 6 even though it comes from the other side.
    for (const auto& [wanted, reached] : {std::pair<Vec3, Vec3>{{18, 0, 3.5f}, {12, 0, 3.5f}},
                                          {{5.4f, 0, 2.5f}, {5, 0, 2.5f}},
                                          {{-1e3f, 0, 2.5f}, {0, 0, 2.5f}}}) {
        walker.SetDestination(wanted);
        WalkToTheEnd();
        EXPECT_NEAR(Distance(walker.Position(), reached), 0, 0.1f);
    }
}

TEST(Spline, IsWalkedAtAnEvenPaceThroughUnevenPoints) {
    const Spline spline({{0, 0, 0}, {3, 0, 0}, {12, 0, 4}, {14, 0, 12}});
    // 21 samples make 20 steps, which must be nearly equal although the points are 3, 9.8 and 8.2
    // apart.
    const std::vector<Vec3> samples = spline.Sample(21);
    EXPECT_EQ(samples.front(), spline.Points().front());
    EXPECT_EQ(samples.back(), spline.Points().back());
    for (int i = 1; i < Count(samples); ++i) {
        EXPECT_NEAR(Distance(samples[i - 1], samples[i]), spline.Length() / 20, 0.03f);
    }
    EXPECT_EQ(Spline().At(0.5f), Vec3::Zero);
    EXPECT_EQ(Spline({Vec3::One}).At(0.5f), Vec3::One);
}

} // namespace
} // namespace orsk
