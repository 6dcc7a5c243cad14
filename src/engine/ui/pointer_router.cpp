/*
 * Turns touches, mouse buttons and the wheel into calls of widgets' handlers. Each press becomes a
 * gesture, known by its id and button until it ends: `Begin` finds what was hit and presses its
 * listener, `Move` may turn the gesture into a drag, and `End` releases and perhaps clicks.
 * Listeners are found by climbing from the hit widget through its parents, with a separate test
 * for presses, drags and the wheel.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/canvas.h"
#include "engine/ui/widget_walk.h"

namespace orsk {
namespace {

/// How far a finger may slip, in canvas units, and still have tapped.
constexpr float DragThreshold = 18;
/// A control that is drawn smaller still takes the taps in a square of this side that nothing else listens to.
constexpr float FingerSize = 96;

bool ListensToDrags(const PointerEvents& events) {
    return !events.OnDragBegin.IsEmpty() || !events.OnDrag.IsEmpty() || !events.OnDragEnd.IsEmpty();
}

} // namespace

template <class Listens> Widget* PointerRouter::ListenerAbove(Widget* widget, const Listens& listens) {
    // Starts with the widget itself. `listens` runs only where there are handlers, so it may
    // dereference `pointer`.
    while (widget && !(widget->pointer && listens(*widget))) {
        widget = widget->Parent();
    }
    return widget;
}

Widget* PointerRouter::PressListener(Widget* hit) {
    return ListenerAbove(hit, [](const Widget& widget) {
        const PointerEvents& events = *widget.pointer;
        return !events.OnDown.IsEmpty() || !events.OnUp.IsEmpty() || !events.OnClick.IsEmpty();
    });
}

Widget* PointerRouter::TopmostAt(Vec2 pixels) {
    Widget* exact = WidgetWalk::HitsAt(pixels).First();
    // A greyed listener under the point still counts here, so the wider search does not pass its
    // tap to a neighbour.
    return PressListener(exact) ? exact : WidgetWalk::HitsAt(pixels, FingerSize).First();
}

// A listener that does not answer swallows the press, so a greyed button is not a hole in its card.
Widget* PointerRouter::PressTarget(Widget* hit) {
    Widget* listener = PressListener(hit);
    return listener && listener->Answers() ? listener : nullptr;
}

Widget* PointerRouter::PressTargetAt(Vec2 pixels) { return PressTarget(TopmostAt(pixels)); }

Widget* PointerRouter::DragTarget(Widget* hit, Vec2 travel) {
    // The first search wants a listener for this direction, or one without a preference; failing
    // that, any that drags will do. Those that do not answer are passed over, where a press would
    // be swallowed.
    const Direction way = std::abs(travel.x) > std::abs(travel.y) ? Direction::Horizontal : Direction::Vertical;
    const auto drags = [](const Widget& widget) { return ListensToDrags(*widget.pointer) && widget.Answers(); };
    Widget* suited = ListenerAbove(
        hit, [&](const Widget& widget) { return drags(widget) && widget.pointer->dragDirection.value_or(way) == way; });
    return suited ? suited : ListenerAbove(hit, drags);
}

void PointerRouter::Step() {
    touched = false;
    for (const Touch& touch : Input::Touches()) {
        Follow(touch.id, MouseButton::Left, touch.phase, touch.position);
    }
    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        if (Input::PointerHeld(button) || Input::PointerUp(button)) {
            const TouchPhase later = Input::PointerUp(button) ? TouchPhase::Ended : TouchPhase::Moved;
            // These share id 0 with each other and perhaps with a touch, which is why `Follow`
            // also compares the button.
            Follow(0, button, Input::PointerDown(button) ? TouchPhase::Began : later, Input::PointerPosition());
        }
    }
    if (Input::Wheel() != 0) {
        const auto wheels = [](const Widget& widget) { return !widget.pointer->OnWheel.IsEmpty() && widget.Answers(); };
        if (Widget* target = ListenerAbove(TopmostAt(Input::PointerPosition()), wheels)) {
            target->pointer->OnWheel(Input::Wheel());
        }
    }
}

void PointerRouter::Follow(int id, MouseButton button, TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Began) {
        // Kept even if it hits nothing, so a press that began on the world cannot start to drag a
        // widget it slides over.
        Begin(gestures.emplace_back(Gesture{id, {button, position, {}, position}}));
        return;
    }
    const auto gesture = std::ranges::find_if(
        gestures, [&](const Gesture& each) { return each.id == id && each.event.button == button; });
    if (gesture == gestures.end()) {
        return;
    }
    gesture->event.delta = position - std::exchange(gesture->event.position, position);
    // Runs before the end is handled, so the last stretch of a drag is still delivered.
    if (gesture->event.delta != Vec2{}) {
        Move(*gesture);
    }
    if (phase == TouchPhase::Ended) {
        End(*gesture);
        gestures.erase(gesture);
    }
}

bool PointerRouter::IsHeld(const Widget* widget) const {
    return std::ranges::any_of(
        gestures, [&](const Gesture& each) { return each.pressed.Get() == widget || each.dragged.Get() == widget; });
}

void PointerRouter::Begin(Gesture& gesture) {
    gesture.hit = TopmostAt(gesture.event.position);
    touched = touched || gesture.hit;
    Widget* target = PressTarget(gesture.hit);
    selected = target;
    // A widget serves one gesture at a time; a second finger selects it but does not press it
    // again.
    if (target && !IsHeld(target)) {
        gesture.pressed = target;
        target->pointer->OnDown(gesture.event);
    }
}

void PointerRouter::Move(Gesture& gesture) {
    const Vec2 travel = Canvas::FromPixels(gesture.event.position - gesture.event.start);
    // Decided once per gesture. Without a target the press goes on, and can still click if
    // released over its widget.
    if (!gesture.travelled && travel.Length() > DragThreshold && gesture.event.button == MouseButton::Left) {
        gesture.travelled = true;
        Widget* target = DragTarget(gesture.hit, travel);
        if (target && target != gesture.pressed) {
            // The pressed widget gets its `OnUp` before another one's drag begins, and can no
            // longer be clicked.
            Release(gesture);
        }
        if (target && (target == gesture.pressed || !IsHeld(target))) {
            gesture.dragged = target;
            target->pointer->OnDragBegin(gesture.event);
        }
    }
    if (gesture.dragged && gesture.dragged->Answers()) {
        gesture.dragged->pointer->OnDrag(gesture.event);
    }
}

void PointerRouter::End(Gesture& gesture) {
    touched = touched || gesture.hit;
    Widget* pressed = gesture.pressed;
    // Decided before `OnUp` runs, as that handler may change what lies under the pointer or doom
    // the widget.
    const bool clicked = pressed && !gesture.dragged && PressTargetAt(gesture.event.position) == pressed;
    Release(gesture);
    if (clicked && !pressed->IsDoomed()) {
        pressed->pointer->OnClick(gesture.event);
    }
    if (gesture.dragged) {
        gesture.dragged->pointer->OnDragEnd(gesture.event);
    }
}

void PointerRouter::Release(Gesture& gesture) {
    // Cleared before the call, so that each press gets a single `OnUp` although both `Move` and
    // `End` release.
    if (Widget* pressed = std::exchange(gesture.pressed, nullptr)) {
        pressed->pointer->OnUp(gesture.event);
    }
}

} // namespace orsk
