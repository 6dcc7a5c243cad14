/*
 * Stores what is asked of a widget and converts between its own space and window pixels. Setters
 * that change the solver's input call InvalidateLayout and leave the work for later; getters of
 * size and place call LayoutNow first, so several changes in a row are settled together. Pixel
 * conversions climb the parents through ToPixels, one Placement at a time.
 */
#include "engine/ui/widget.h"

#include "engine/draw/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_solver.h"
#include "engine/ui/widget_walk.h"

namespace orsk {

Widget::Widget() { InvalidateLayout(); }

Widget* Widget::Parent() const {
    const Object* parent = object.Parent();
    return parent ? parent->Get<Widget>() : nullptr;
}

Vec2 Widget::Size() const {
    LayoutNow();
    return size;
}

void Widget::SetSize(Vec2 wanted) {
    if (std::exchange(wantedSize, wanted) != wanted) {
        InvalidateLayout();
    }
}

void Widget::SetMinSize(Vec2 least) {
    minSize = least;
    InvalidateLayout();
}

void Widget::SetMaxSize(Vec2 most) {
    maxSize = most;
    InvalidateLayout();
}

void Widget::SetFlex(float weight) {
    flex = weight;
    InvalidateLayout();
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    InvalidateLayout();
}

void Widget::Stretch(Direction axis) {
    Along(anchorMin, axis) = 0;
    Along(anchorMax, axis) = 1;
    // A size set earlier on this axis is dropped, while the other axis keeps its own.
    Along(wantedSize, axis) = Fit;
    InvalidateLayout();
}

void Widget::SetMargin(Insets insets) {
    margin = insets;
    InvalidateLayout();
}

void Widget::SetPivot(Vec2 share) {
    pivot = share;
    InvalidateLayout();
}

Vec2 Widget::Offset() const {
    LayoutNow();
    return object.LocalPosition().XY() - home;
}

void Widget::SetOffset(Vec2 offset) {
    // Withdraws a wish to stay put left by Reparented, so that the offset given here counts.
    // Nothing is settled, so `home` is that of the last layout.
    axes[0].keepsPosition = axes[1].keepsPosition = false;
    object.SetLocalPosition(Vec3::FromXY(home + offset));
}

void Widget::SetFloating(bool on) {
    floating = on;
    // The offset is now measured from another point, the anchor or the place in the flow, so both
    // axes go back to it.
    axes[0].returnsToPlace = axes[1].returnsToPlace = true;
    InvalidateLayout();
}

void Widget::SetBleeds(bool on) {
    bleeds = on;
    InvalidateLayout();
}

Rect Widget::LocalRect() const {
    LayoutNow();
    return DrawnRect();
}

Rect Widget::CanvasRect() const {
    const Rect pixels = PixelRect();
    return {Canvas::FromPixels(pixels.min), Canvas::FromPixels(pixels.max)};
}

Rect Widget::PixelRect() const {
    LayoutNow();
    return ToPixels().Apply(DrawnRect());
}

Vec2 Widget::PixelsToLocal(Vec2 pixels) const {
    LayoutNow();
    // A widget scaled to nothing has no inverse; a default Affine stands in for it.
    return ToPixels().Inverse().value_or(Affine{}).Apply(pixels);
}

Layout& Widget::EditLayout() {
    LayoutSolver::Recall(*this);
    // Comes before the caller's write, which is in time because settling happens later. Ask again
    // for each edit: a write through a kept reference marks nothing.
    InvalidateLayout();
    return layout;
}

void Widget::SetLayoutEnabled(bool on) {
    // Settles under the old setting first, so pending changes are not left to the new one.
    LayoutNow();
    EditLayout().enabled = on;
}

void Widget::LayoutNow() const { LayoutSolver::Settle(*this); }

void Widget::SetSortOrder(std::optional<int> order) {
    sortOrder = order;
    WidgetWalk::NoteLayer(*this);
}

bool Widget::Answers() const {
    for (const Widget* each = this; each; each = each->Parent()) {
        if (!each->interactable) {
            return false;
        }
    }
    return IsActiveAndEnabled();
}

PointerEvents& Widget::Pointer() {
    if (!pointer) {
        pointer = std::make_unique<PointerEvents>();
        // Happens only when the handlers are first made, so a later SetBlocksTaps(false) survives
        // further calls.
        blocksTaps = true;
    }
    return *pointer;
}

float Widget::Measure(Direction axis) const { return LayoutSolver::MeasureChildren(*this, axis); }

void Widget::InvalidateLayout() { LayoutSolver::Invalidate(*this); }

void Widget::Reparented(Keep kept) {
    for (AxisState& state : axes) {
        state.returnsToPlace = true;
        state.keepsPosition = kept == Keep::World;
    }
    InvalidateLayout();
}

// The axes are seen from the front, so a turn about y narrows the widget like a card that is flipped.
Affine Widget::Placement() const {
    const Pose& pose = object.LocalPose();
    // Only x and y of the turned axes are kept: a turn of 60 degrees about y at half scale leaves
    // a quarter of the width.
    return {(pose.rotation * Vec3::Right).XY() * pose.scale.x, (pose.rotation * Vec3::Up).XY() * pose.scale.y,
            pose.position.XY()};
}

Affine Widget::ToPixels() const {
    const Widget* parent = Parent();
    const float scale = Canvas::PixelsPerUnit();
    // The widget's own placement applies first and the canvas scale last. At 2 pixels a unit, a
    // pivot at (10, 5) in an unturned, unscaled parent at (100, 50) lands on pixel (220, 110).
    return (parent ? parent->ToPixels() : Affine{{scale, 0}, {0, scale}}) * Placement();
}

} // namespace orsk
