#pragma once

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"

#include <optional>

namespace orsk {

/// What one finger or mouse button is doing. Positions are window pixels, y up; see `Canvas::FromPixels`.
struct PointerEvent {
    MouseButton button = MouseButton::Left;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// Where the press began.
    Vec2 start;
};

/// A widget's pointer handlers. A press goes to the topmost widget that blocks taps, or else to the nearest of its
/// parents that listens. Presses, drags and the wheel each find their own listener, so a button in a list is tapped
/// and the list is dragged.
struct PointerEvents {
    Event<const PointerEvent&> OnDown;
    /// Follows every `OnDown`: on release, wherever that is, or when a parent takes over as a drag.
    Event<const PointerEvent&> OnUp;
    /// Released over the widget, and not dragged.
    Event<const PointerEvent&> OnClick;

    Event<const PointerEvent&> OnDragBegin;
    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnDragEnd;
    /// Leaves a drag the other way to a parent that wants it.
    std::optional<Direction> dragDirection;

    /// With the notches turned.
    Event<float> OnWheel;
};

} // namespace orsk
