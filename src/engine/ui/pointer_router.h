#pragma once

#include "engine/scene/system.h"
#include "engine/ui/widget.h"

namespace orsk {

/// Turns touches, mouse buttons and the wheel into the pointer events of widgets. Internal to the interface.
class PointerRouter final : public System {
public:
    PointerRouter() : System(Phase::Interface) {}

    void Step() override;
    /// The widget that answers a press there.
    static Widget* PressTargetAt(Vec2 pixels);
    /// What would answer a press that lands on `hit`.
    static Widget* PressTarget(Widget* hit);
    /// Whether a press began or ended on the interface in this frame.
    bool WasTouched() const { return touched; }

    Ref<Widget> selected;

private:
    /// One press, from its beginning to its end.
    struct Gesture {
        int id = 0;
        PointerEvent event;
        Ref<Widget> hit;
        Ref<Widget> pressed;
        Ref<Widget> dragged;
        /// It has moved too far to be looked at again for a drag.
        bool travelled = false;
    };

    template <class Listens> static Widget* ListenerAbove(Widget* widget, const Listens& listens);
    static Widget* TopmostAt(Vec2 pixels);
    static Widget* PressListener(Widget* hit);
    static Widget* DragTarget(Widget* hit, Vec2 travel);

    void Follow(int id, MouseButton button, TouchPhase phase, Vec2 position);
    void Begin(Gesture& gesture);
    void Move(Gesture& gesture);
    void End(Gesture& gesture);
    static void Release(Gesture& gesture);
    bool IsHeld(const Widget* widget) const;

    std::vector<Gesture> gestures;
    bool touched = false;
};

} // namespace orsk
