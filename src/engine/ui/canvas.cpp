/*
 * Converts between pixels, canvas units and the world, and sizes each canvas to the safe area
 * around the middle of the window.
 */
#include "engine/ui/canvas.h"

#include "engine/application.h"
#include "engine/draw/draw_list.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_router.h"

namespace orsk {
namespace {

Vec2 SafePixels() {
    // The inset counts on both sides. At least one pixel is kept, so that the scale never becomes
    // zero and `FromPixels` can divide by it.
    const Vec2 safe = App().screenSize - App().safeInset * 2;
    return {Max(safe.x, 1), Max(safe.y, 1)};
}

} // namespace

Canvas::Canvas(int order) {
    PerRun<PointerRouter>();
    SetSortOrder(order);
    Canvas::FitToWindow();
}

float Canvas::PixelsPerUnit() {
    const Vec2 safe = SafePixels();
    // The tighter axis decides: 2560x1080 without insets gives a scale of 1 and a canvas 2560
    // units wide.
    return Min(safe.x / Reference.x, safe.y / Reference.y);
}

Vec2 Canvas::WindowSize() { return FromPixels(App().screenSize); }

Vec2 Canvas::FromWorld(Vec3 point) {
    const Camera* camera = Camera::Main();
    return camera ? FromPixels(camera->WorldToScreen(point).XY()) : WindowSize() / 2;
}

void Canvas::FitToWindow() {
    SetSize(FromPixels(SafePixels()));
    object.SetLocalPosition(Vec3::FromXY(WindowSize() / 2));
}

PinnedCanvas::PinnedCanvas(Vec3 localPosition, int order) : Fluent(order) {
    SetSize({Fit, Fit});
    SetPassesTaps(true);
    object.SetLocalPosition(localPosition);
}

Affine PinnedCanvas::Placement() const { return Affine::Place(FromWorld(Position()), 0, object.LocalScale().XY()); }

} // namespace orsk
