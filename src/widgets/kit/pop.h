#pragma once

#include "engine/ui/widget_tween.h"

// The motions that all screens share. They run on real time, and each ends the tweens that the widget had.

namespace orsk {

/// Activates it, and grows and fades it in with a small overshoot.
Tween PopIn(Widget& widget, float delay = 0);
/// Fades it in from nothing.
Tween FadeIn(Widget& widget);
/// Shrinks and fades it out, then deactivates it and restores its look.
Tween PopOut(Widget& widget);
/// A quick swell, for a counter that has changed.
Tween Bump(Widget& widget);
/// Breathes until its tween is killed, to draw the eye.
Tween Breathe(Widget& widget, float scale = 1.06f);

} // namespace orsk
