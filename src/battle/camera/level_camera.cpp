/*
 * Zooms and pans the level camera over the ground. The zoom is held as a scale that input
 * multiplies; AdjustCamera clamps it and turns it into an orthographic size. Panning moves a
 * desired position, which the camera then eases towards. Both components hold the view to the
 * ground through KeepOverGround, and BuildLevelCamera puts them on one camera with the same play
 * area.
 */
#include "battle/camera/level_camera.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "widgets/landscape/landscape.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

namespace {

constexpr float ResetSeconds = 0.25f;
constexpr float ClosestOrthoSize = 13;

/// One frame never takes more than nine tenths off the zoom.
float ZoomFactor(float inwards) { return Max(1 - inwards, 0.1f); }

// Works along one axis. A view from 2 to 6 within limits of 0 to 5 has to move by -1. A view from
// 0 to 10 cannot fit limits of 0 to 4, so it moves by -3, which puts its middle on 2.
float Correction(float low, float high, float lowLimit, float highLimit) {
    if (high - low >= highLimit - lowLimit) {
        return (lowLimit + highLimit - low - high) / 2;
    }
    return Max(lowLimit - low, 0) + Min(highLimit - high, 0);
}

/// The place nearest to `wanted` from which the camera sees only the ground.
Vec3 KeepOverGround(const Camera& camera, Vec3 wanted, const Rect& ground) {
    // Moving the camera level moves what it sees by the same amount, so the corners can be worked
    // out for `wanted` without going there.
    const auto seenAt = [&](Vec2 corner) { return (camera.ScreenToGround(corner) + wanted - camera.Position()).XZ(); };
    return wanted + Vec3::FromXZ(ShiftInto({seenAt(camera.PixelRect().min), seenAt(camera.PixelRect().max)}, ground));
}

} // namespace

Rect FittedViewport(float windowAspect, float aspect) {
    // A 4:3 window asked for 16:9 gives a ratio of 0.75: the full width and three quarters of the
    // height.
    const float ratio = windowAspect / aspect;
    return Rect::Around({0.5f, 0.5f}, ratio < 1 ? Vec2{1, ratio} : Vec2{1 / ratio, 1});
}

Vec2 ShiftInto(const Rect& view, const Rect& limits) {
    return {Correction(view.min.x, view.max.x, limits.min.x, limits.max.x),
            Correction(view.min.y, view.max.y, limits.min.y, limits.max.y)};
}

float PinchSpread() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() < 2) {
        return 0;
    }
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    // Taking off the delta gives the place of each finger a frame ago, so two fingers that move
    // side by side give 0.
    return Distance(a.position, b.position) - Distance(a.position - a.delta, b.position - b.delta);
}

void BetterCameraController::Created() {
    FitViewport();
    AdjustCamera(true);
}

void BetterCameraController::Update() {
    FitViewport();
    HandleZoomInput();
    // A window that changes shape is refitted at once: easing would wait out a pause, with the land's edge in view.
    AdjustCamera(std::exchange(fittedAspect, cam->Aspect()) != cam->Aspect());
    ClampCameraToGround();
}

void BetterCameraController::FitViewport() {
    const float windowAspect = App().screenSize.x / Max(App().screenSize.y, 1);
    cam->viewport =
        windowAspect < targetAspectRatio ? FittedViewport(windowAspect, targetAspectRatio) : Rect{{0, 0}, {1, 1}};
}

void BetterCameraController::HandleZoomInput() {
    if (lockedZoomScale && !towerBuilt) {
        zoomScale = *lockedZoomScale;
    } else {
        // The factors multiply: a wheel value of 1 gives 0.9 and a spread of 100 pixels gives
        // 0.75, together 0.675 of the former scale.
        zoomScale *= ZoomFactor(Input::Wheel() * mouseWheelSensitivity) * ZoomFactor(PinchSpread() * pinchSensitivity);
    }
}

// Half the width divided by the aspect: a targetWidth of 32 at 16:9 gives a size of 9.
float BetterCameraController::BaseOrthoSize() const { return targetWidth / 2 / Max(cam->Aspect(), targetAspectRatio); }

void BetterCameraController::AdjustCamera(bool immediate) {
    // If the closest size exceeds the base size, both bounds meet and the zoom is fixed: 13 over a
    // base of 9 holds the scale at about 1.44, a size of 13.
    zoomScale = Clamp(zoomScale, ClosestZoom(), Max(ClosestZoom(), 1));
    const float target = BaseOrthoSize() * zoomScale;
    cam->orthographicSize = immediate ? target : Lerp(cam->orthographicSize, target, zoomSmoothing * Time::Delta());
}

void BetterCameraController::ClampCameraToGround() {
    // Runs in Update and again in LateUpdate, so a pan made between the two is corrected in the
    // same frame.
    if (clampToGround) {
        object.SetPosition(KeepOverGround(*cam, Position(), ground));
    }
}

void BetterCameraController::SetZoomNormalized(float t01) {
    zoomScale = Lerp(ClosestZoom(), 1, t01);
    ClampCameraToGround();
}

void BetterCameraController::SnapZoom(float scale) {
    zoomScale = scale;
    AdjustCamera(true);
}

Routine BetterCameraController::ResetZoomBeforeCardUI(std::function<void()> onComplete) {
    const float start = zoomScale;
    for (float t = 0; start < 1 && t < 1;) {
        t += Time::RealDelta() / ResetSeconds;
        SnapZoom(Lerp(start, 1, t));
        co_await NextFrame();
    }
    // The last step may carry t past 1, so the reset ends with an exact snap, which also serves
    // when the loop was skipped.
    SnapZoom(1);
    onComplete();
}

void BetterCameraController::HandleCardsActivated() { lockedZoomScale = zoomScale; }

void BetterCameraController::HandleTowerBuild() {
    // Ends the hold for good; without the flag the next HandleZoomInput would bring the held zoom
    // back.
    towerBuilt = true;
    SnapZoom(1);
}

void BetterCameraMovement::Update() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) {
        lastPointer = pointer;
    } else if (!Input::PointerHeld()) {
        lastPointer.reset();
    } else if (lastPointer) {
        // Both points are seen through the present view, so that the camera's own motion does not count as a drag.
        desiredPos -= (cam->ScreenToGround(pointer) - cam->ScreenToGround(*lastPointer)) * moveSpeed;
        lastPointer = pointer;
    }
    const Vec2 bleed{extraBleed, extraBleed};
    // The desired position itself is limited, so a drag past the edge does not pile up and
    // dragging back takes effect at once.
    desiredPos = KeepOverGround(*cam, desiredPos, {ground.min + bleed, ground.max - bleed});
    object.SetPosition(Lerp(Position(), desiredPos, smoothing * Time::Delta()));
}

void BuildLevelCamera(const LevelMap& map) {
    Camera& camera = AddMapCamera(map);
    // The widest view is larger than the play area and so stays centred on it, with every node in sight.
    BetterCameraMovement& movement = camera.object.Add<BetterCameraMovement>();
    movement.cam = camera;
    movement.ground = map.PlayArea();

    BetterCameraController& zoom = camera.object.Add<BetterCameraController>();
    zoom.cam = camera;
    zoom.ground = map.PlayArea();
    zoom.targetWidth = map.view.width;
    zoom.targetAspectRatio = MapView::NarrowestAspect;
    zoom.minOrthoSize = ClosestOrthoSize;
}

} // namespace orsk
