/*
 * Drives orthographic cameras through separate behaviours: zooming, dragging, fitting to the
 * window's shape, and shaking. They share no state; each acts on its own object or the Camera
 * there, and several write the same orthographic size, so two of those on one camera would
 * overwrite each other. The pinch measure and the viewport and shift arithmetic are borrowed from
 * the level camera.
 */
#include "battle/camera/camera_rigs.h"

#include "battle/camera/level_camera.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/interface.h"

namespace orsk {

namespace {

constexpr float WideAspect = 16.f / 9;
/// The share of `wheelSpeed` that one notch is worth.
constexpr float WheelNotch = 0.1f;
constexpr float KeyZoomRate = 20;

float ScreenAspect() { return App().screenSize.x / App().screenSize.y; }

} // namespace

// Without this the target would start at 0, be clamped to minSize and pull the view in.
void BetterZoomController::Created() { targetSize = Get<Camera>()->orthographicSize; }

void BetterZoomController::Update() {
    // With the default speeds, one notch takes 1 off the size, and so do fingers that spread by 50
    // pixels.
    const float inwards = Input::Wheel() * WheelNotch * wheelSpeed + PinchSpread() * pinchSpeed;
    targetSize = Clamp(targetSize - inwards, minSize, maxSize);
    float& size = Get<Camera>()->orthographicSize;
    size = Lerp(size, targetSize, smooth * Time::Delta());
}

bool CameraController::IsPointerOverUIObject(Vec2 screenPosition) { return Interface::Covers(screenPosition); }

void CameraController::Update() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && IsPointerOverUIObject(touch.position)) {
            touchIdsStartedOverUI.push_back(touch.id);
        }
    }
    // One barred touch stops the whole gesture, even if other fingers began on the ground.
    if (touchIdsStartedOverUI.empty()) {
        FollowTouches();
    }
    // Ended touches are forgotten only after the check above, so the frame in which the finger
    // lifts still counts as barred.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Ended) {
            std::erase(touchIdsStartedOverUI, touch.id);
        }
    }
    const int outwards = Input::KeyHeld(Key::Minus) - Input::KeyHeld(Key::Plus);
    if (outwards != 0 && !IsPointerOverUIObject(Input::PointerPosition())) {
        Zoom(float(outwards) * KeyZoomRate * zoomSpeed * Time::Delta());
    }
}

void CameraController::FollowTouches() {
    const Camera& camera = *Get<Camera>();
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1) {
        Carry(camera.ScreenToGround(touches[0].position - touches[0].delta), touches[0].position);
    } else if (touches.size() == 2) {
        // The ground under the middle is noted before the zoom and carried back there afterwards,
        // so the pinch zooms about the fingers.
        const Vec2 middle = (touches[0].position + touches[1].position) / 2;
        const Vec3 pinched = camera.ScreenToGround(middle);
        Zoom(-PinchSpread() * zoomSpeed);
        Carry(pinched, middle);
    }
}

void CameraController::Zoom(float by) const {
    float& size = Get<Camera>()->orthographicSize;
    size = Clamp(size + by, ZoomPair.min, ZoomPair.max);
}

void CameraController::Carry(Vec3 from, Vec2 to) const {
    const Vec3 wanted = Position() + from - Get<Camera>()->ScreenToGround(to);
    object.SetPosition({Clamp(wanted.x, ClampXPair.min, ClampXPair.max), Position().y,
                        Clamp(wanted.z, ClampZPair.min, ClampZPair.max)});
}

void CameraScaler::Update() { Get<Camera>()->orthographicSize = cameraDistance * WideAspect / ScreenAspect(); }

void OrthoCameraFitter::Update() {
    if (App().screenSize != lastResolution) {
        Apply();
    }
}

void OrthoCameraFitter::Apply() {
    Camera& camera = *Get<Camera>();
    // The size is half the height seen, so a width of 20 at an aspect of 2 needs a size of 5, or
    // 5.1 with a padding of 0.02.
    const float size = fitMode == FitMode::FitHeight ? referenceOrthoSize : referenceWorldWidth / (camera.Aspect() * 2);
    camera.orthographicSize = size * (1 + bleedPadding);
    if (worldBounds) {
        object.Translate(Vec3::FromXY(ShiftInto(Rect::Around(Position().XY(), camera.HalfSize() * 2), *worldBounds)));
    }
    lastResolution = App().screenSize;
}

void AspectRatioEnforcer::Started() { Get<Camera>()->viewport = FittedViewport(ScreenAspect(), WideAspect); }

void CameraShakeManager::ShakeCamera(float duration, float strength, int vibrato) {
    // A shake cut short leaves the object off its place, so it is put back before the next one
    // starts from there.
    Tween::KillAll(object);
    object.SetLocalPosition(originalPosition);
    Tween::ShakePosition(object, Vec3::All(strength), duration, vibrato);
}

} // namespace orsk
