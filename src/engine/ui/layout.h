#pragma once

#include "engine/math/vector.h"

namespace orsk {

/// Points of a rectangle, as shares of its size from the bottom left.
struct Anchor {
    static constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
    static constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
    static constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
};

enum class Direction { Horizontal, Vertical };

constexpr float& Along(Vec2& v, Direction axis) { return axis == Direction::Horizontal ? v.x : v.y; }
constexpr float Along(const Vec2& v, Direction axis) { return axis == Direction::Horizontal ? v.x : v.y; }

/// Room left free inside the edges of a rectangle.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom) : low{left, bottom}, high{right, top} {}

    constexpr Vec2 Total() const { return low + high; }
    constexpr Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }

    Vec2 low;
    Vec2 high;
};

enum class Flow {
    /// Children lie on top of each other, each at its anchors.
    Stack,
    /// Left to right.
    Row,
    /// Top to bottom.
    Column,
    /// Rows of equal cells, from the top left.
    Grid,
};

/// How a widget places its children. Hidden children take no room, and floating ones are left to their anchors.
struct Layout {
    Flow flow = Flow::Stack;
    Vec2 spacing;
    Insets padding;
    /// Where the children go when they leave room to spare.
    Vec2 align = Anchor::Center;
    /// Children without a size of their own span a column's width, or a row's height.
    bool stretch = false;

    /// A width of 0 shares the row among `columns`; a height of 0 is that of the tallest child.
    Vec2 cell;
    /// 0 is as many as fit.
    int columns = 0;
    /// Centres a row of a grid that is not full.
    bool centerRows = false;

    /// While off, the widget keeps its size and the children of a row, column or grid stay as they are.
    bool enabled = true;
};

} // namespace orsk
