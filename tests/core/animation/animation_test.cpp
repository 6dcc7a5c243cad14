/*
 * Checks that an animation event fires once per entry into its state, and that a path line is
 * revealed and reset as its progress says.
 */
#include "core/animation/animation_events.h"
#include "core/animation/animator_references.h"
#include "core/animation/spline_path_reveal.h"
#include "engine/animation/animator.h"
#include "engine/effects/lines.h"
#include "support/content_test.h"

namespace orsk {
namespace {

using AnimationTest = ContentTest;

TEST_F(AnimationTest, AStatesEventFiresOnceEachTimeTheStateIsEntered) {
    Object& unit = NewObject("Unit");
    Animator& animator = unit.Add<Animator>();
    animator.SetClips(&Assets::Get<ClipSet>("biped"));
    int blows = 0;
    unit.Add<AnimationEventReceiver>().animationEvents.emplace_back("Blow").OnAnimationEvent.Add(*this,
                                                                                                 [&] { ++blows; });
    auto& moment = unit.Add<AnimationEventStateMachineBehaviour>();
    moment.state = "attack";
    moment.eventName = "Blow";
    moment.triggerTime = 0.5f;

    for (int entries = 1; entries <= 2; ++entries) {
        AnimatorExtension::SetActiveAnimation(animator, AnimatorReferences::isAttackingHash);
        // Three clip lengths leave time for the attack to repeat, yet only one blow may be
        // counted; the idle second below then makes the next attack a new entry.
        Advance(3 * animator.ClipLength("attack"));
        EXPECT_EQ(blows, entries);
        AnimatorExtension::SetActiveAnimation(animator, AnimatorReferences::isIdleHash);
        Advance(1);
    }
}

TEST_F(AnimationTest, APathIsRevealedUpToItsShare) {
    auto& reveal = NewObject("Path").Add<SplinePathReveal>();
    reveal.splineContainer = Spline({{0, 0, 0}, {10, 0, 0}});
    reveal.ResetAfter(1);
    // Setting the progress calls off the reset pending from the line above: after 2 seconds the
    // points are still there.
    reveal.SetProgress01(0.5f);
    Advance(2);
    // Held by reference, so the later checks see the renderer's points change.
    const std::vector<Vec3>& points = reveal.lineRenderer->points;
    ASSERT_EQ(points.size(), 101u);
    EXPECT_NEAR(points.back().x, 5, 0.01f);
    // A progress above 1 counts as the whole path, which has 200 points.
    reveal.SetProgress01(7);
    EXPECT_EQ(points.size(), 200u);
    reveal.ResetAfter(1);
    Advance(2);
    EXPECT_TRUE(points.empty());
}

} // namespace
} // namespace orsk
