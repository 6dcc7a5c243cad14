/*
 * Scrolls a content group inside a clipping view by writing the group's offset along one axis.
 * Drags and the wheel set the place through SetScrolled as events arrive; LateUpdate then either
 * measures the speed of a drag or lets Glide carry the content on and bring it back from beyond an
 * end. Distances run from 0 to Range(), and Sign() turns them into offsets, whose y points up.
 */
#include "engine/ui/scroll_view.h"

namespace orsk {
namespace {

/// The share of its speed that a glide still has after a second.
constexpr float GlideKept = 0.08f;
constexpr float SpringSeconds = 0.1f;
constexpr float RestingSpeed = 8;
constexpr float WheelStep = 120;

/// How far the content follows a pull past its end: less and less, and never the whole view.
float Resisted(float pull, float view) {
    // With a view of 400, a pull of 400 moves the content by 400 - 400 / 1.55, about 142. The view
    // must be above 0, which Drag ensures.
    return std::copysign(view - view / (std::abs(pull) * 0.55f / view + 1), pull);
}

} // namespace

ScrollView::ScrollView(Direction along) : content(AddGroup(object, "Content").Fill()), direction(along) {
    SetClips(true);
    content.SetPivot(Anchor::TopLeft);
    // Lets the content outgrow the view along this axis; that excess is what Range() measures.
    content.axes[static_cast<int>(direction)].spills = true;
    direction == Direction::Vertical ? content.Column().Align(Anchor::Top) : content.Row().Align(Anchor::Left);

    PointerEvents& events = Pointer();
    events.dragDirection = direction;
    events.OnDragBegin.Add(*this, &ScrollView::BeginDrag);
    events.OnDrag.Add(*this, &ScrollView::Drag);
    events.OnDragEnd.Add(*this, [this] { dragged = false; });
    events.OnWheel.Add(*this, &ScrollView::Wheel);
}

float ScrollView::Range() const {
    // The padding takes room from the view: content of 1000 in a view of 400 with 20 of padding in
    // total scrolls by 620. Remainders up to 0.01 count as none.
    const float range = Along(content.Size() - Size() + GetLayout().padding.Total(), direction);
    return range > 0.01f ? range : 0;
}

float ScrollView::Scrolled() const { return Along(content.Offset(), direction) * Sign(); }

// Does not clamp, since Drag and Glide go past the ends on purpose. The offset across the axis
// becomes 0.
void ScrollView::SetScrolled(float distance) {
    Vec2 offset;
    Along(offset, direction) = distance * Sign();
    content.SetOffset(offset);
}

float ScrollView::NormalizedPosition() const {
    const float share = Range() > 0 ? Scrolled() / Range() : 0;
    return direction == Direction::Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetScrolled((direction == Direction::Vertical ? 1 - position : position) * Range());
    StopMoving();
}

void ScrollView::ScrollTo(const Widget& item) {
    const Vec2 away = PixelsToLocal(item.PixelRect().Center()) - LocalRect().Center();
    SetScrolled(Clamp(Scrolled() - Along(away, direction) * Sign(), 0, Range()));
    StopMoving();
}

void ScrollView::BeginDrag(const PointerEvent& /*event*/) {
    dragged = true;
    pulledTo = Scrolled();
    StopMoving();
}

void ScrollView::Drag(const PointerEvent& event) {
    // Adds up the raw travel without limits, so a finger that went past an end has to come back as
    // far before the content leaves that end.
    pulledTo += Along(PixelsToLocal(event.position) - PixelsToLocal(event.position - event.delta), direction) * Sign();
    const float within = Clamp(pulledTo, 0, Range());
    SetScrolled(within + (elastic ? Resisted(pulledTo - within, Max(Along(Size(), direction), 1)) : 0));
}

void ScrollView::Wheel(float notches) {
    SetScrolled(Clamp(Scrolled() - notches * WheelStep, 0, Range()));
    StopMoving();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (dragged && seconds > 0) {
        // Blends in the newest speed, by a third at 60 frames a second, so that one uneven frame
        // does not decide the throw.
        velocity = inertia ? Lerp(velocity, (Scrolled() - lastScrolled) / seconds, seconds * 20) : 0;
    } else {
        Glide(seconds);
    }
    // The new place is stored before the event is raised, so a handler that scrolls again is
    // reported in the next frame.
    if (const float scrolled = Scrolled(); std::exchange(lastScrolled, scrolled) != scrolled) {
        OnScrolled(NormalizedPosition());
    }
}

void ScrollView::Glide(float seconds) {
    const float scrolled = Scrolled();
    const float within = Clamp(scrolled, 0, Range());
    // Also brings the content back when its range has shrunk beneath it.
    if (scrolled != within) {
        const float sprung = SmoothDamp(scrolled, within, velocity, SpringSeconds, seconds);
        const bool arrived = !elastic || std::abs(sprung - within) < 0.25f;
        velocity = arrived ? 0 : velocity;
        SetScrolled(arrived ? within : sprung);
    } else if (velocity != 0) {
        // The power makes the slowing independent of the frame rate: after half a second about
        // 0.28 of the speed is left.
        velocity = std::abs(velocity) > RestingSpeed ? velocity * std::pow(GlideKept, seconds) : 0;
        const float next = scrolled + velocity * seconds;
        SetScrolled(elastic ? next : Clamp(next, 0, Range()));
    }
}

void ScrollView::Disabled() {
    dragged = false;
    StopMoving();
}

} // namespace orsk
