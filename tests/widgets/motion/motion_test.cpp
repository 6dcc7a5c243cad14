/*
 * Runs the motion widgets through simulated time and compares scale, offset, opacity, paint or
 * colour at chosen moments. The fixture supplies one button at a known offset. Tests put a motion
 * on it, or on a new object, move the clock with Step or Advance, and read the result, often
 * through ExpectAtRest.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "widgets/motion/entrances.h"
#include "widgets/motion/glow.h"
#include "widgets/motion/idle_motion.h"
#include "widgets/motion/shine.h"

namespace orsk {
namespace {

class MotionTest : public EngineTest {
protected:
    static constexpr Vec2 Place{40, 70};

    void ExpectAtRest() const {
        EXPECT_NEAR(button.object.LocalScale().x, 1, 1e-4f);
        EXPECT_NEAR(Distance(button.Offset(), Place), 0, 1e-2f);
        EXPECT_EQ(button.Opacity(), 1);
    }

    Button& button = AddTapArea(NewCanvas("Canvas"), "Button").Sized(100).At(Anchor::Center, Place);
};

TEST_F(MotionTest, AnInterruptedIntroOrBounceEndsAtRest) {
    auto& animation = button.object.Add<UIAnimationManager>();
    animation.panelMoveFromOffset = true;
    animation.PlayPanelIntro();
    Step(5);
    EXPECT_LT(button.Offset().y, Place.y - 10);
    // Nothing steps between this call and the check, so switching off in mid-intro must itself put
    // the button back.
    button.SetActive(false);
    ExpectAtRest();

    button.SetActive(true);
    // The second click comes five steps after the first, so a bounce that took the current scale
    // as its resting scale could settle away from 1.
    for (int click = 0; click < 2; ++click) {
        Step(5);
        button.Click();
    }
    Advance(0.3f);
    ExpectAtRest();
}

TEST_F(MotionTest, ANoticeShownAgainWhileItFadesStartsOverFromItsPlace) {
    button.object.Add<SimpleFadeOut>();
    Advance(2.5f);
    EXPECT_LT(button.Opacity(), 0.5f);
    button.SetActive(false);
    button.SetActive(true);
    // At 2.5 seconds the first showing was under half opacity; full opacity at 1.9 shows that the
    // count restarted.
    Advance(1.9f);
    ExpectAtRest();
    Advance(1.2f);
    EXPECT_FALSE(button.IsActive());
    ExpectAtRest();
}

TEST_F(MotionTest, OnlyRealTimeMotionGoesOnInAPause) {
    Time::SetScale(0);
    button.object.Add<UIUpAndDown>();
    // A full turn takes 4 seconds, so 1 second gives 90 degrees and points up along +x.
    button.object.Add<RotateImage>().rotationDuration = 4;
    Object& boat = NewObject("Boat");
    boat.Add<ObjectUpAndDown>();
    Advance(1);
    ExpectAtRest();
    EXPECT_NEAR(button.object.Up().x, 1, 0.01f) << "a quarter turn clockwise";
    Advance(2);
    EXPECT_NEAR(boat.Position().y, 25, 1);
}

TEST_F(MotionTest, AShineCrossesOnceALoopAndOnlyWhileItIsOn) {
    ShineController& shine = AddShine(button, 3);
    Advance(0.5f);
    EXPECT_GT(button.paint.shine.intensity, 0);
    Advance(1);
    EXPECT_EQ(button.paint.shine.intensity, 0);
    // This is 3.5 seconds in: with a loop of 3, half a second into the second crossing.
    Advance(2);
    EXPECT_NEAR(button.paint.shine.position, 0.5f, 0.05f);
    shine.SetShineActive(false);
    Step();
    EXPECT_EQ(button.paint.shine.intensity, 0);
}

TEST_F(MotionTest, AnOrbPulsesInItsOwnHueAndCanBeHeld) {
    Object& orb = NewObject("Orb");
    Color& emission = orb.Add<MeshRenderer>().material.emission = {0.5f, 0.25f, 0};
    auto& pulse = orb.Add<OrbPulseController>();
    Advance(0.5f);
    EXPECT_NEAR(emission.r, 3, 0.2f);
    pulse.SetFullIntensity();
    Advance(0.2f);
    // Dividing the hue by its largest channel gives {1, 0.5, 0}, and the peak of 5 makes that {5,
    // 2.5, 0}. The pulse runs between 1 and 5, hence about 3 on its way above.
    EXPECT_EQ(emission, (Color{5, 2.5f, 0}));
    pulse.SetPulseActive(false);
    EXPECT_EQ(emission.r, 1);
    pulse.ResumePulse();
    Step(3);
    EXPECT_GT(emission.r, 1);
}

} // namespace
} // namespace orsk
