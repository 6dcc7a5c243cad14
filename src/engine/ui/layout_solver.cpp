/*
 * Turns changed widget trees into sizes and positions. Invalidation climbs to the root, lowering
 * flags on the way, and the root waits in a queue for the next step, unless something settles the
 * tree sooner. Settling finishes the widths before it starts on the heights: lengths are measured
 * from the content up and remembered, then each parent resizes its children, which arrange their
 * own in turn. The `measured` and `arranged` flags decide what is done again, so a branch that is
 * unchanged and keeps its length is skipped.
 */
#include "engine/ui/layout_solver.h"

#include "engine/application.h"
#include "engine/ui/canvas.h"

namespace orsk {
namespace {

constexpr std::array Axes{Direction::Horizontal, Direction::Vertical};

bool FlowsAlong(const Layout& layout, Direction axis) {
    return layout.flow == (axis == Direction::Horizontal ? Flow::Row : Flow::Column);
}

float PositionOf(const Widget& widget, Direction axis) { return Along(widget.object.LocalPosition().XY(), axis); }

void MoveTo(Widget& widget, Direction axis, float coordinate) {
    Vec3 position = widget.object.LocalPosition();
    (axis == Direction::Horizontal ? position.x : position.y) = coordinate;
    widget.object.SetLocalPosition(position);
}

/// Where something of that length starts when it is aligned in the area.
float Aligned(const Rect& area, Direction axis, float length, Vec2 align) {
    // In an area from 0 to 300, a length of 100 aligned at 0.5 starts at 100. One of 400 starts at
    // -50, so it sticks out equally at both ends.
    return Along(area.min, axis) + (Along(area.Size(), axis) - length) * Along(align, axis);
}

// Catches a broken chain: the widget has no parent widget, yet there is one further up its
// objects. A widget with a sort order is exempt.
void ReportIfCutOff(const Widget& widget) {
    const Object* parent = widget.object.Parent();
    if (parent && !widget.Parent() && !widget.SortOrder() && widget.IsActive() && parent->GetInParents<Widget>()) {
        Log::Error("[Interface] '{0}' is never shown, as its parent has no widget.", widget.object.Path());
    }
}

// Gaps lie only between neighbours: 3 of 100 with gaps of 10 take 320, and a count of 0 takes
// nothing. A length of 0 gives the gaps alone.
float Span(int count, float length, float gap) { return float(count) * length + float(Max(count - 1, 0)) * gap; }

} // namespace

/// The children of a row or column, summed along it.
struct LayoutSolver::Line {
    /// Of those that do not flex, and the gaps.
    float fixed = 0;
    /// What those that flex would like.
    float flexible = 0;
    // Sum of the flex weights; a child gets its own weight divided by this.
    float weight = 0;
    /// The part of `fixed` that can be given up.
    float yielding = 0;
};

struct LayoutSolver::GridShape {
    // The same for both axes, since it turns a child's index into its row and column.
    int columns;
    /// Columns or rows, as the axis says; and the length of a cell that way.
    int count;
    float cell;
};

LayoutSolver::LayoutSolver() : System(Phase::Layout), screenSize(App().screenSize), safeInset(App().safeInset) {}

void LayoutSolver::Step() {
    // Comes before the loop, so that what it invalidates is settled in this same step.
    FollowWindow();
    for (Widget* widget : changed) {
        if (widget) {
            Settle(*widget);
            // Lowered only after settling: while it is up, an `Invalidate` in this tree adds
            // nothing to the list that is being walked.
            widget->queued = false;
            ReportIfCutOff(*widget);
        }
    }
    changed.clear();
}

void LayoutSolver::FollowWindow() {
    if (screenSize == App().screenSize && safeInset == App().safeInset) {
        return;
    }
    screenSize = App().screenSize;
    safeInset = App().safeInset;
    for (Widget& widget : FindAll<Widget>(Hidden::Include)) {
        if (auto* canvas = dynamic_cast<Canvas*>(&widget)) {
            canvas->FitToWindow();
        } else if (widget.bleeds) {
            // Takes its length from the window rather than from its parent, so its parent's size
            // would not show that it is out of date.
            Invalidate(widget);
        }
    }
}

// Clears both axes of every widget up to the root, which alone is queued, and only once. Settling
// starts at the root and would not get down to the widget past a parent whose flag is still up.
void LayoutSolver::Invalidate(Widget& widget) {
    for (Widget::AxisState& state : widget.axes) {
        state.measured = state.arranged = false;
    }
    if (Widget* parent = widget.Parent()) {
        Invalidate(*parent);
    } else if (!std::exchange(widget.queued, true)) {
        PerRun<LayoutSolver>().changed.emplace_back(widget);
    }
}

// Called when a width changes during settling: heights measured with the old width are stale, up
// to the root. Nothing is queued, because the height pass of the same `Settle` follows.
void LayoutSolver::Unsettle(Widget& widget, Direction axis) {
    for (Widget* each = &widget; each; each = each->Parent()) {
        State(*each, axis).measured = State(*each, axis).arranged = false;
    }
}

void LayoutSolver::Settle(const Widget& widget) {
    if (const Widget* parent = widget.Parent()) {
        Settle(*parent);
        return;
    }
    auto& root = const_cast<Widget&>(widget);
    for (const Direction axis : Axes) {
        // Read anew for each axis, as the width pass may just have lowered the flag of the height.
        if (!State(root, axis).arranged) {
            Resize(root, axis, Preferred(root, axis));
        }
    }
}

// Moves nothing and asks for no layout. `PlaceInFlow` uses up the flags at the next arrangement,
// and then sets the position even if the place is the same.
void LayoutSolver::Recall(const Widget& parent) {
    for (Object& object : parent.object.Children()) {
        if (auto* child = object.Get<Widget>()) {
            child->axes[0].returnsToPlace = child->axes[1].returnsToPlace = true;
        }
    }
}

bool LayoutSolver::InFlow(const Widget& parent, const Widget& child) {
    return parent.layout.flow != Flow::Stack && !child.floating;
}

Snapshot<Widget> LayoutSolver::ContentOf(const Widget& parent) {
    Snapshot<Widget> content;
    for (Object& object : parent.object.Children()) {
        if (auto* child = object.Get<Widget>(); child && object.IsActiveSelf() && !child->floating) {
            content.Add(*child);
        }
    }
    return content;
}

bool LayoutSolver::Stretches(const Widget& widget, Direction axis) {
    return Along(widget.anchorMin, axis) != Along(widget.anchorMax, axis);
}

float LayoutSolver::FlexOf(const Widget& widget, Direction axis) {
    // An explicit flex wins, even over a wanted size. Otherwise a child that stretches and has no
    // wanted length counts as 1; 0 means that it does not flex.
    return widget.flex > 0 ? widget.flex : Stretches(widget, axis) && Along(widget.wantedSize, axis) < 0 ? 1 : 0;
}

float LayoutSolver::Limited(const Widget& widget, Direction axis, float length) {
    return Clamp(length, Along(widget.minSize, axis), Along(widget.maxSize, axis));
}

float LayoutSolver::Preferred(Widget& widget, Direction axis) {
    // A negative wanted length means that the size follows the content. A wanted one is returned
    // as it is, without the limits.
    if (const float wanted = Along(widget.wantedSize, axis); wanted >= 0) {
        return wanted;
    }
    float& preferred = Along(widget.preferredSize, axis);
    // Measured once, then remembered until the flag is lowered. With the layout off, the present
    // size stands in for the measurement.
    if (!std::exchange(State(widget, axis).measured, true)) {
        preferred = widget.layout.enabled ? Limited(widget, axis, widget.Measure(axis)) : Along(widget.size, axis);
    }
    return preferred;
}

// What follows its content never sticks out of the room that it is given.
float LayoutSolver::Within(Widget& widget, Direction axis, float room) {
    const float preferred = Preferred(widget, axis);
    // The limits are applied last: a preferred 150 in a room of 100 becomes 100, but 120 if that
    // is the minimum.
    return Along(widget.wantedSize, axis) >= 0 ? preferred : Limited(widget, axis, Min(preferred, room));
}

float LayoutSolver::MeasureChildren(const Widget& parent, Direction axis) {
    const Layout& layout = parent.layout;
    const Snapshot<Widget> children = ContentOf(parent);
    const float gap = Along(layout.spacing, axis);
    float length = 0;
    if (layout.flow == Flow::Grid) {
        // The number of rows depends on the width, so a grid's height is measured with the width
        // that it already has. Its own width is measured without a bound, which puts all children
        // in one row unless `columns` is set.
        const float width = axis == Direction::Horizontal ? Infinity : parent.size.x - layout.padding.Total().x;
        const GridShape shape = ShapeOf(parent, children, axis, width);
        length = Span(shape.count, shape.cell, gap);
    } else if (FlowsAlong(layout, axis)) {
        const Line line = MeasureLine(children, axis, gap);
        length = line.fixed + line.flexible;
    } else {
        for (Widget& child : children) {
            length = Max(length, Preferred(child, axis));
        }
    }
    return length + Along(layout.padding.Total(), axis);
}

void LayoutSolver::Resize(Widget& widget, Direction axis, float length) {
    length = Max(length, 0);
    // A new length forces a new arrangement, and a new width also makes the heights stale. With
    // the same length and the flag still up, the whole branch is left alone.
    if (std::exchange(Along(widget.size, axis), length) != length) {
        State(widget, axis).arranged = false;
        if (axis == Direction::Horizontal) {
            Unsettle(widget, Direction::Vertical);
        }
    }
    if (!std::exchange(State(widget, axis).arranged, true) && widget.object.ChildCount() > 0) {
        Arrange(widget, axis);
    }
}

void LayoutSolver::Arrange(Widget& parent, Direction axis) {
    const Layout& layout = parent.layout;
    // During the width pass the height in here may still be that of the last layout, so that pass
    // must use only the horizontal part.
    const Rect inner = layout.padding.Shrink(parent.DrawnRect());
    for (Object& object : parent.object.Children()) {
        auto* child = object.Get<Widget>();
        if (!child) {
            continue;
        }
        if (!InFlow(parent, *child)) {
            PlaceAnchored(*child, axis, child->floating ? parent.DrawnRect() : inner);
        } else if (!object.IsActiveSelf() || !layout.enabled) {
            // A child outside the flow for now is resized but not moved. It keeps the size it had
            // if that follows its content, and the flag puts it back in place once it is arranged
            // again.
            const float kept = Along(child->size, axis);
            const bool keeps = kept > 0 && Along(child->wantedSize, axis) < 0;
            Resize(*child, axis, keeps ? kept : Preferred(*child, axis));
            State(*child, axis).returnsToPlace = true;
        }
    }
    if (!layout.enabled || layout.flow == Flow::Stack) {
        return;
    }
    if (layout.flow == Flow::Grid) {
        ArrangeGrid(parent, axis, inner);
    } else if (FlowsAlong(layout, axis)) {
        ArrangeAlong(parent, axis, inner);
    } else {
        ArrangeAcross(parent, axis, inner);
    }
}

// Only the movement of the anchor is applied, so whatever has moved the object since stays as its offset.
void LayoutSolver::PlaceAnchored(Widget& child, Direction axis, const Rect& area) {
    Widget::AxisState& state = State(child, axis);
    float low = Along(area.min + area.Size() * child.anchorMin, axis);
    float high = Along(area.min + area.Size() * child.anchorMax, axis);
    float length = 0;
    if (child.bleeds) {
        length = Along(Canvas::WindowSize(), axis);
    } else if (Stretches(child, axis)) {
        low += Along(child.margin.low, axis);
        high -= Along(child.margin.high, axis);
        // A wanted length holds between stretched anchors, except for a floating child, which
        // takes the room between them.
        const bool sized = Along(child.wantedSize, axis) >= 0 && !child.floating;
        length = sized ? Preferred(child, axis) : Limited(child, axis, high - low);
        // One that spills fills the room at least, and grows past it when its content needs more.
        length = state.spills ? Max(high - low, Preferred(child, axis)) : length;
    } else {
        length = child.floating ? Preferred(child, axis) : Within(child, axis, Along(area.Size(), axis));
    }

    const float home = LerpUnclamped(low, high, Along(child.pivot, axis));
    // The new home is stored even when `keepsPosition` prevents the move, so that later only
    // further movement counts. If the home goes from 100 to 130, an object that was moved to 110
    // ends at 140.
    const float shift = home - std::exchange(Along(child.home, axis), home);
    if (!std::exchange(state.keepsPosition, false) && shift != 0) {
        MoveTo(child, axis, PositionOf(child, axis) + shift);
    }
    Resize(child, axis, length);
}

// A child whose place is the same is left alone, so that a change elsewhere does not disturb its tween.
void LayoutSolver::PlaceInFlow(Widget& child, Direction axis, float low, float length) {
    Widget::AxisState& state = State(child, axis);
    const float home = low + length * Along(child.pivot, axis);
    // Done before the test below, which would otherwise skip storing the home when
    // `returnsToPlace` is set. Unlike an anchored child, this one is put exactly at its home and
    // loses any offset.
    const bool moved = std::exchange(Along(child.home, axis), home) != home;
    if (std::exchange(state.returnsToPlace, false) || moved) {
        MoveTo(child, axis, home);
    }
    state.keepsPosition = false;
    Resize(child, axis, length);
}

// An empty child gets no gap either, so an unused footer leaves no trace.
LayoutSolver::Line LayoutSolver::MeasureLine(const Snapshot<Widget>& children, Direction axis, float gap) {
    Line line;
    int spaced = 0;
    for (Widget& child : children) {
        const float length = Preferred(child, axis);
        const float weight = FlexOf(child, axis);
        (weight > 0 ? line.flexible : line.fixed) += length;
        line.weight += weight;
        // Must match the condition in `lengthOf` of `ArrangeAlong`, or the shrunken lengths would
        // not add up to the room.
        line.yielding += weight == 0 && child.Yields() && Along(child.wantedSize, axis) < 0 ? length : 0;
        spaced += length > 0 || weight > 0 ? 1 : 0;
    }
    // With a gap of 10, children of 100, 0 and 50 count as two and take 160.
    line.fixed += Span(spaced, 0, gap);
    return line;
}

void LayoutSolver::ArrangeAlong(const Widget& parent, Direction axis, const Rect& area) {
    const Snapshot<Widget> children = ContentOf(parent);
    const float gap = Along(parent.layout.spacing, axis);
    const Line line = MeasureLine(children, axis, gap);
    const float spare = Along(area.Size(), axis) - line.fixed;
    // If the fixed part is 360 in a room of 300 and 120 of it yields, the spare is -60 and each
    // yielding child keeps half. With room to spare the share stays 1.
    const float kept = line.yielding > 0 ? Clamp01(1 + spare / line.yielding) : 1;
    // Where all that flex just fit, as in a parent that follows its content, each gets what it asked for.
    const bool snug = std::abs(spare - line.flexible) < 0.01f;
    const auto lengthOf = [&](Widget& child) {
        if (const float weight = FlexOf(child, axis); weight > 0 && !snug) {
            // A spare 300 with weights 1 and 2 gives 100 and 200. What a limit cuts off is not
            // passed to the others but left to the alignment.
            return Limited(child, axis, Max(spare, 0) * weight / line.weight);
        }
        return Preferred(child, axis) * (child.Yields() && Along(child.wantedSize, axis) < 0 ? kept : 1);
    };
    const auto gapAfter = [&](Widget& child) {
        return Preferred(child, axis) > 0 || FlexOf(child, axis) > 0 ? gap : 0;
    };

    // Cancels the gap that is added after the last child.
    float total = -gap;
    for (Widget& child : children) {
        total += lengthOf(child) + gapAfter(child);
    }
    const float start = Aligned(area, axis, total, parent.layout.align);
    float used = 0;
    for (Widget& child : children) {
        const float length = lengthOf(child);
        // As y points up, a column is filled from its top end: two children of 100 with a gap of
        // 10 start at 110 and at 0.
        PlaceInFlow(child, axis, axis == Direction::Horizontal ? start + used : start + total - used - length, length);
        used += length + gapAfter(child);
    }
}

void LayoutSolver::ArrangeAcross(const Widget& parent, Direction axis, const Rect& area) {
    const float room = Along(area.Size(), axis);
    for (Widget& child : ContentOf(parent)) {
        const bool spans = (parent.layout.stretch || Stretches(child, axis)) && Along(child.wantedSize, axis) < 0;
        const float length = spans ? Limited(child, axis, room) : Within(child, axis, room);
        PlaceInFlow(child, axis, Aligned(area, axis, length, parent.layout.align), length);
    }
}

LayoutSolver::GridShape LayoutSolver::ShapeOf(const Widget& grid, const Snapshot<Widget>& children, Direction axis,
                                              float width) {
    const Layout& layout = grid.layout;
    const float gap = layout.spacing.x;
    const bool bounded = std::isfinite(width);
    int columns = layout.columns;
    if (columns <= 0) {
        const bool fits = bounded && layout.cell.x > 0;
        // One gap is added because the last cell has none after it: a width of 320 holds (320 +
        // 10) / 110 = 3 cells of 100. The 0.01 absorbs rounding errors, and the minimum of 1
        // prevents a division by zero.
        columns = Max(fits ? FloorToInt((width + gap + 0.01f) / (layout.cell.x + gap)) : children.Count(), 1);
    }

    float cell = Along(layout.cell, axis);
    if (cell <= 0 && axis == Direction::Horizontal && bounded) {
        // A width of 320 with 3 columns and gaps of 10 leaves cells of 100.
        cell = (width - Span(columns, 0, gap)) / float(columns);
    } else if (cell <= 0) {
        for (Widget& child : children) {
            cell = Max(cell, Preferred(child, axis));
        }
    }
    // Rows are rounded up: 7 children in 3 columns need 3.
    return {columns, axis == Direction::Horizontal ? columns : (children.Count() + columns - 1) / columns, cell};
}

void LayoutSolver::ArrangeGrid(const Widget& parent, Direction axis, const Rect& area) {
    const Layout& layout = parent.layout;
    const Snapshot<Widget> children = ContentOf(parent);
    const GridShape shape = ShapeOf(parent, children, axis, area.Width());
    float gap = Along(layout.spacing, axis);
    if (axis == Direction::Horizontal && layout.columns <= 0 && !layout.centerRows && layout.align.x == 0.5f) {
        // The room that is too little for one more column is shared out, so that it is not all at the sides.
        gap += Max(area.Width() - Span(shape.count, shape.cell, gap), 0) / float(shape.count + 1);
    }
    for (int i = 0; i < children.Count(); ++i) {
        const int row = i / shape.columns;
        int count = shape.count;
        // Row 0 is the top one, which has the highest place as y points up.
        int place = count - 1 - row;
        if (axis == Direction::Horizontal) {
            // The last row of 7 children in 3 columns is aligned as a row of 1.
            count = layout.centerRows ? Min(count, children.Count() - row * shape.columns) : count;
            place = i % shape.columns;
        }
        const float start = Aligned(area, axis, Span(count, shape.cell, gap), layout.align);
        PlaceInFlow(children[i], axis, start + float(place) * (shape.cell + gap), shape.cell);
    }
}

} // namespace orsk
