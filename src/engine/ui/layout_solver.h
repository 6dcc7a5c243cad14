#pragma once

#include "engine/scene/system.h"
#include "engine/ui/widget.h"

namespace orsk {

/// Sizes and places the widgets whose trees have changed: first all widths, then all heights, which may depend on
/// them. Internal to the interface.
class LayoutSolver final : public System {
public:
    LayoutSolver();

    void Step() override;
    /// Notes that the widget and its parents must be measured and arranged again.
    static void Invalidate(Widget& widget);
    /// Solves the tree that the widget is in, if that has changed.
    static void Settle(const Widget& widget);
    /// What the children of a widget ask for, with its padding.
    static float MeasureChildren(const Widget& parent, Direction axis);
    /// Sends the children back to their places in the flow.
    static void Recall(const Widget& parent);

private:
    struct Line;
    struct GridShape;

    static Widget::AxisState& State(Widget& widget, Direction axis) { return widget.axes[static_cast<int>(axis)]; }
    static void Unsettle(Widget& widget, Direction axis);
    static bool InFlow(const Widget& parent, const Widget& child);
    static Snapshot<Widget> ContentOf(const Widget& parent);
    static bool Stretches(const Widget& widget, Direction axis);
    static float FlexOf(const Widget& widget, Direction axis);
    static float Preferred(Widget& widget, Direction axis);
    static float Limited(const Widget& widget, Direction axis, float length);
    static float Within(Widget& widget, Direction axis, float room);

    static void Resize(Widget& widget, Direction axis, float length);
    static void Arrange(Widget& parent, Direction axis);
    static void PlaceAnchored(Widget& child, Direction axis, const Rect& area);
    static void PlaceInFlow(Widget& child, Direction axis, float low, float length);
    static Line MeasureLine(const Snapshot<Widget>& children, Direction axis, float gap);
    static void ArrangeAlong(const Widget& parent, Direction axis, const Rect& area);
    static void ArrangeAcross(const Widget& parent, Direction axis, const Rect& area);
    static GridShape ShapeOf(const Widget& grid, const Snapshot<Widget>& children, Direction axis, float width);
    static void ArrangeGrid(const Widget& parent, Direction axis, const Rect& area);

    void FollowWindow();

    std::vector<Ref<Widget>> changed;
    Vec2 screenSize;
    Vec2 safeInset;
};

} // namespace orsk
