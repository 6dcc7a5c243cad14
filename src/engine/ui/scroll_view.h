#pragma once

#include "engine/ui/widget.h"

namespace orsk {

/// A window onto content that is dragged or wheeled along one axis, glides on, and springs back from its ends.
class ScrollView : public Fluent<ScrollView> {
public:
    explicit ScrollView(Direction along = Direction::Vertical);

    /// Put the items here. It starts as a column or a row, and is never smaller than the view.
    Group& content;
    const Direction direction;
    /// Whether it can be pulled past its ends.
    bool elastic = true;
    bool inertia = true;

    /// With the normalised position, once in each frame in which the content has moved.
    Event<float> OnScrolled;

    /// 0 shows the left or the *bottom* end, and 1 the right or the top; beyond them while it is pulled past an end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Canvas units from the left or the top end.
    float Scrolled() const;
    void SetScrolled(float distance);
    /// How far it can scroll: 0 when all of the content fits.
    float Range() const;
    void ScrollToStart() { SetScrolled(0), StopMoving(); }
    /// Brings a descendant as near to the middle as the ends allow.
    void ScrollTo(const Widget& item);

    bool IsDragged() const { return dragged; }
    /// Of `Scrolled`, in units a second.
    float Velocity() const { return velocity; }
    void StopMoving() { velocity = 0; }

protected:
    void LateUpdate() override;
    void Disabled() override;

private:
    /// Which way the content's offset goes as it scrolls on.
    float Sign() const { return direction == Direction::Vertical ? 1 : -1; }
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Wheel(float notches);
    void Glide(float seconds);

    float velocity = 0;
    float lastScrolled = 0;
    /// Where the finger would have taken it, were there no ends.
    float pulledTo = 0;
    bool dragged = false;
};

} // namespace orsk
