#pragma once

#include "engine/ui/widget.h"

namespace orsk {

/// The root of a tree of widgets. Canvases are drawn by rising sort order, equal ones in the order made.
///
/// A canvas covers the safe area. Its units are scaled so that 1920x1080 of them always fit, so a wider or taller
/// window only adds room. All share one space, whose origin is the window's bottom left corner.
class Canvas : public Fluent<Canvas> {
public:
    static constexpr Vec2 Reference{1920, 1080};

    explicit Canvas(int order = 0);

    static float PixelsPerUnit();
    /// In canvas units.
    static Vec2 WindowSize();
    static Vec2 FromPixels(Vec2 pixels) { return pixels / PixelsPerUnit(); }
    static Vec2 ToPixels(Vec2 point) { return point * PixelsPerUnit(); }
    /// Where the camera shows a point of the world.
    static Vec2 FromWorld(Vec3 point);

    /// Follows the window. The engine calls this when its size changes.
    virtual void FitToWindow();
};

/// A canvas that hangs at its object's place in the world, upright and at the scale of the interface: a health bar
/// as a child of its enemy. It is as large as its content, lets taps through unless told otherwise, and costs nothing
/// until it is drawn. Its widgets' objects have no meaningful world position; use `CanvasRect`.
class PinnedCanvas final : public Fluent<PinnedCanvas, Canvas> {
public:
    /// Under every screen.
    static constexpr int DefaultOrder = -100;

    explicit PinnedCanvas(Vec3 localPosition = {}, int order = DefaultOrder);
    void FitToWindow() override {}

private:
    Affine Placement() const override;
};

inline Canvas& NewCanvas(std::string name, int order = 0) { return NewObject(std::move(name)).Add<Canvas>(order); }

inline PinnedCanvas& AddPinnedCanvas(Object& owner, std::string name, Vec3 localPosition = {},
                                     int order = PinnedCanvas::DefaultOrder) {
    return AddWidget<PinnedCanvas>(owner, std::move(name), localPosition, order);
}

} // namespace orsk
