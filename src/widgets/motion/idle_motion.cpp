/*
 * Keeps objects in motion by steps each frame, by looping tweens or by routines. Climb returns a
 * change of height instead of a height, so its callers add it to wherever the object is now. The
 * scale loop and the fireflies remember a resting size or place and work from that.
 */
#include "widgets/motion/idle_motion.h"

#include "engine/math/random.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tween.h"
#include "widgets/motion/sway.h"

namespace orsk {

float UpAndDown::Climb(float seconds) {
    const float before = PingPong(phase, 1);
    // The phase runs from 0 to 2, the first half up and the second down. At 2 seconds each way, a
    // step of 0.4 from phase 0.9 leads to 1.1: both fold to 0.9, so the height does not change
    // across the turn.
    phase = Repeat(phase + seconds / moveDuration, 2);
    return (PingPong(phase, 1) - before) * moveDistance;
}

void UIUpAndDown::Update() {
    Widget& widget = *Get<Widget>();
    widget.SetOffset(widget.Offset() + Vec2{0, Climb(Time::Delta())});
}

void ObjectScaleXYLoop::StartLoop() {
    StopLoop();
    loop = Swaying(Tween::Scale(object, restScale * (1 + scaleMultiplier), loopDuration / 2)).RealTime();
}

void ObjectScaleXYLoop::StopLoop() {
    loop.Kill();
    object.SetLocalScale(restScale);
}

void FireflyAnimator::Enabled() {
    for (int i = 0; i < Count(fireflies); ++i) {
        // A home is noted the first time its firefly is seen. Later enablings reuse it, so places
        // do not creep away with each drift.
        if (i == Count(homes)) {
            homes.push_back(fireflies[i]->Offset());
        }
        Run(Wander(fireflies[i], homes[i]));
    }
}

void FireflyAnimator::Disabled() {
    StopAllRoutines();
    for (const Ref<Widget>& firefly : fireflies) {
        // The flicker's handle is not kept, so it is ended through the object, along with the
        // drift.
        Tween::KillAll(firefly->object);
    }
}

Routine FireflyAnimator::Wander(Ref<Widget> firefly, Vec2 home) {
    co_await RealSeconds(CosmeticRandom().Value());
    Swaying(WidgetTween::Alpha(*firefly, CosmeticRandom().Range(0.3f, 1.f), fadeDuration)).RealTime();
    Tween drift = Drift(*firefly, home);
    co_await drift;
    while (true) {
        // The later drifts are not awaited. By default the pause of 0.5 to 2 seconds is shorter
        // than the 2.5 of a drift, so the firefly turns to a new goal on its way.
        co_await RealSeconds(CosmeticRandom().Range(idleDelayMin, idleDelayMax));
        drift.Kill();
        drift = Drift(*firefly, home);
    }
}

Tween FireflyAnimator::Drift(Widget& firefly, Vec2 home) const {
    const Vec2 away{CosmeticRandom().Range(-moveRadius, moveRadius), CosmeticRandom().Range(-moveRadius, moveRadius)};
    return WidgetTween::Slide(firefly, home + away, moveDuration).Eased(Ease::InOutSine).RealTime();
}

} // namespace orsk
