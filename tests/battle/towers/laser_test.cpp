/*
 * Exercises a laser through timed shots, hand-driven calls and bounces, reading back its points,
 * line width and ornaments. Each laser comes from Aim, with an object as its end point that the
 * tests then move or replace. Time passes through Advance and StepUntil, while a direct
 * UpdateLaser call refreshes the line without any time passing.
 */
#include "battle/towers/beams/laser.h"
#include "engine/effects/lines.h"
#include "engine/render/camera.h"
#include "support/content_test.h"

namespace orsk {
namespace {

class LaserTest : public ContentTest {
protected:
    static LaserScript& Aim(const LaserTemplate& recipe, Vec3 at) {
        LaserScript& laser = AddLaser(recipe, NewObject("Gun"));
        // The mark sits endHeight lower than asked because the laser adds that height back, so the
        // line ends at the given place itself.
        laser.endPoint = NewObject("Mark", at + Vec3::Down * recipe.endHeight);
        return laser;
    }
};

TEST_F(LaserTest, ATimedShotFlaresSettlesAndShrinksAwayAlsoWithNoEffects) {
    auto& plain = Assets::Create<LaserTemplate>("Plain");
    plain.lines = {{.width = 0.2f}};
    plain.overgrow = 0.1f;
    plain.overgrowSpeed = plain.shrinkSpeed = 0.05f;
    plain.disableDelay = 0.5f;
    LaserScript& laser = Aim(plain, {10, 0, 0});
    const float& width = laser.Lines().front()->style.width;

    laser.ShootLaser(2);
    EXPECT_FALSE(laser.IsShown());
    // The flare peaks at width plus overgrow, 0.2 + 0.1 = 0.3, before it settles back to 0.2.
    EXPECT_TRUE(StepUntil([&] { return width >= 0.3f; }, 0.25f));
    laser.endPoint->Translate(Vec3::Forward);
    Advance(1);
    EXPECT_FLOAT_EQ(width, 0.2f);
    EXPECT_EQ(laser.Points().back(), (Vec3{10, 0, 1}));

    // Between 2.2 and 2.45 seconds have now passed: the 2-second shot has shrunk to nothing, but
    // disableDelay keeps the laser on until about 2.5.
    Advance(1.2f);
    EXPECT_TRUE(laser.IsShown() && width == 0);
    Advance(0.3f);
    EXPECT_FALSE(laser.IsShown());
}

TEST_F(LaserTest, DrivenByHandItFollowsResizesAndShrinksWithoutGoingOff) {
    LaserScript& laser = Aim(Assets::Get<LaserTemplate>("SeerBeam"), {10, 0, 0});
    const float& width = laser.Lines().front()->style.width;
    laser.GrowLaserCaller();
    laser.UpdateLaserContinuously();
    laser.endPoint->Translate(Vec3::Forward);
    Advance(1);
    EXPECT_EQ(laser.Points().back(), (Vec3{10, 0, 1}));
    EXPECT_EQ(laser.Ornaments().GetByType(LaserOrnaments::PSLIST_TYPE::end).size(), 1u);

    const float normal = width;
    laser.Resize(2);
    // Unlike a timed shot, shrinking by hand leaves the laser on at width 0. The new size has to
    // outlast it, so growing again reaches twice the normal width.
    laser.ShrinkLaserCaller();
    Advance(2);
    EXPECT_TRUE(laser.IsShown() && width == 0);
    laser.EnableLaser();
    Advance(2);
    EXPECT_FLOAT_EQ(width, 2 * normal);
}

TEST_F(LaserTest, AFixedShotIgnoresItsEndPointUntilItIsOver) {
    LaserScript& laser = Aim(Assets::Get<LaserTemplate>("SeerBeam"), {10, 0, 0});
    laser.EnableLaser();
    laser.ShootLaserAtFixedPoint({0, 0, 7}, 1);
    laser.UpdateLaser();
    EXPECT_EQ(laser.Points().back(), (Vec3{0, 0, 7}));
    Advance(1.1f);
    EXPECT_FALSE(laser.IsShown());
}

TEST_F(LaserTest, ItBouncesBetweenMirrorsAndRunsOutWhenOneIsGone) {
    const auto& recipe = Assets::Get<LaserTemplate>("RangeBeam");
    NewObject("Right", {10.5f, 0, 0}).Add<BoxCollider>(Vec3{1, 10, 100});
    Object& left = NewObject("Left", {-10.5f, 0, 0}).Add<BoxCollider>(Vec3{1, 10, 100}).object;
    LaserScript& laser = Aim(recipe, {10, 0, 2});
    laser.EnableLaser();
    laser.UpdateLaser();
    // The mirrors' inner faces are at x = 10 and x = -10. The beam gains 2 in z up to the first
    // and 4 on each crossing: {10, 0, 2}, {-10, 0, 6}, {10, 0, 10}, {-10, 0, 14}. With the start
    // that makes five points.
    ASSERT_EQ(laser.Points().size(), 5u);
    EXPECT_LT(Distance(laser.Points()[2], {-10, 0, 6}), 0.01f);
    EXPECT_EQ(laser.Ornaments().GetCollidersList().Count(), 4);
    EXPECT_LT(Distance(laser.Ornaments().GetCollidersPosition(false)[1], laser.Points()[2]), 0.01f);
    laser.RemoveLastPositionLRs();
    EXPECT_EQ(laser.Points().size(), 4u);
    laser.Ornaments().RemoveLastByType(LaserOrnaments::PSLIST_TYPE::end);
    EXPECT_EQ(laser.Ornaments().GetByType(LaserOrnaments::PSLIST_TYPE::end).size(), 3u);

    left.SetActive(false);
    laser.UpdateLaser();
    // Without the left mirror the beam ends in the open after one bounce, its two legs together
    // using up maximumLength. The first leg starts at the origin, so Points()[1].Length() is its
    // length.
    ASSERT_EQ(laser.Points().size(), 3u);
    EXPECT_NEAR(laser.Points()[1].Length() + Distance(laser.Points()[1], laser.Points()[2]), recipe.maximumLength,
                0.01f);
    EXPECT_EQ(laser.Ornaments().GetCollidersList().Count(), 2);
    EXPECT_EQ(laser.Ornaments().EmittingCount(), 3);
}

TEST_F(LaserTest, WithACameraAsItsEndPointItAimsAtWhatIsUnderThePointer) {
    LaserScript& laser = Aim(Assets::Get<LaserTemplate>("RangeBeam"), {});
    laser.endPoint = AddCamera({}, 20).object;
    laser.UpdateLaser();
    EXPECT_FALSE(laser.GetCollisionStatus());

    // Centred at y = -1 and 2 thick, the floor has its top at y = 0.
    NewObject("Floor", Vec3::Down).Add<BoxCollider>(Vec3{500, 2, 500});
    laser.UpdateLaser();
    EXPECT_TRUE(laser.GetCollisionStatus());
    EXPECT_NEAR(laser.Points()[1].y, 0, 0.001f);
}

} // namespace
} // namespace orsk
