/*
 * Animates a widget's scale and opacity with tweens tied to its object, timed by the theme's
 * `popSeconds`. The entrances and exits kill the tweens that the object has, then play a new
 * sequence. `Bump` and `Breathe` complete the old ones instead, so that they begin from a finished
 * state.
 */
#include "widgets/kit/pop.h"

#include "widgets/kit/theme.h"
#include "widgets/motion/sway.h"

namespace orsk {
namespace {

constexpr float SmallScale = 0.8f;

Tween Replace(Widget& widget) {
    Tween::KillAll(widget.object);
    return Tween::Sequence(widget.object).RealTime();
}

} // namespace

Tween PopIn(Widget& widget, float delay) {
    const float seconds = Theme::Get().popSeconds;
    widget.SetActive(true);
    const Tween pop = Replace(widget);
    // The fade takes half as long as the growth, so the widget is already opaque while it
    // overshoots.
    return pop.At(delay, Tween::Scale(widget, 1, seconds).From(SmallScale).Eased(Ease::OutBack))
        .With(WidgetTween::Fade(widget, 1, seconds / 2).From(0.f));
}

Tween FadeIn(Widget& widget) {
    const Tween fade = Replace(widget);
    return fade.Then(WidgetTween::Fade(widget, 1, Theme::Get().popSeconds * 0.6f).From(0.f));
}

Tween PopOut(Widget& widget) {
    const float seconds = Theme::Get().popSeconds * 0.6f;
    const Tween pop = Replace(widget);
    return pop.Then(Tween::Scale(widget, SmallScale, seconds).Eased(Ease::InBack))
        .With(WidgetTween::Fade(widget, 0, seconds).Eased(Ease::InQuad))
        .ThenCall([&widget] {
            // Restored before it is hidden, so that a later `SetActive(true)` alone shows it
            // opaque and at full size.
            widget.SetOpacity(1);
            widget.object.SetLocalScale(1);
            widget.SetActive(false);
        });
}

Tween Bump(Widget& widget) {
    const float seconds = Theme::Get().popSeconds;
    // The swell gives no start value, so a bump cut short would otherwise leave the next one to
    // start from a swollen scale.
    Tween::CompleteAll(widget.object);
    return Tween::Sequence(widget.object)
        .RealTime()
        .Then(Tween::Scale(widget, 1.18f, seconds * 0.3f))
        .Then(Tween::Scale(widget, 1, seconds * 0.7f));
}

Tween Breathe(Widget& widget, float scale) {
    Tween::CompleteAll(widget.object);
    return Swaying(Tween::Scale(widget, scale, 0.6f).From(1.f)).RealTime();
}

} // namespace orsk
