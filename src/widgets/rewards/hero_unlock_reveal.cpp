/*
 * Plays the reveal as one sequence of three steps, each starting when the one before it ends.
 */
#include "widgets/rewards/hero_unlock_reveal.h"

#include "engine/ui/graphics.h"
#include "engine/ui/widget_tween.h"

namespace orsk {

void HeroUnlockAnimationUI::Enabled() {
    // Disabled kills the tween without restoring anything, so a jolt cut short can leave the
    // picture at another size.
    heroImage->object.SetLocalScale(1);
    reveal =
        Tween::Sequence(*this)
            .RealTime()
            .Then(Tween::Scale(*mainContainer, 1, entranceDuration).From(0.f).Eased(entranceEase))
            .Then(WidgetTween::Recolor(*heroImage, Color::White, colorDuration).From(Color::Black).Eased(colorEase))
            .Then(Tween::PunchScale(*heroImage, punchStrength, punchDuration, vibrato, elasticity));
}

} // namespace orsk
