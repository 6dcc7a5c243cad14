#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

namespace orsk {

class Image;

/// Tweens of widgets. `Tween::Scale`, `Move` and the rest take a widget too. The target of all of them is the
/// widget's *object*, so `Tween::KillAll(widget.object)` stops them.
class WidgetTween {
public:
    /// Its opacity, with its children.
    static Tween Fade(Widget& widget, float opacity, float seconds);
    /// The alpha of its own colour.
    static Tween Alpha(Widget& widget, float alpha, float seconds);
    static Tween Recolor(Widget& widget, Color to, float seconds);
    static Tween Fill(Image& image, float share, float seconds);
    static Tween Resize(Widget& widget, Vec2 size, float seconds);

    // Of its offset from its anchor.
    static Tween Slide(Widget& widget, Vec2 offset, float seconds);
    static Tween Slide(Widget& widget, Direction axis, float offset, float seconds);
    static Tween Jump(Widget& widget, Vec2 offset, float height, int hops, float seconds);
};

} // namespace orsk
