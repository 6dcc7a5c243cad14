/*
 * Keeps a list of the cameras, takes the first enabled one as the main one, and converts points
 * between world, viewport and screen. Conversions go through the viewport, where 0 to 1 spans the
 * view and z is the depth along the camera's forward axis. The view is a box without perspective,
 * so depth never changes x or y.
 */
#include "engine/render/camera.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/system.h"

namespace orsk {
namespace {

/// Knows the cameras, oldest first, and gives the main one its notice.
class Cameras final : public System {
public:
    Cameras() : System(Phase::Present) {}

    void Step() override {
        std::erase_if(all, [](Ref<Camera> camera) { return !camera; });
        if (const Camera* camera = Camera::Main()) {
            camera->OnBeforeDraw();
        }
    }

    std::vector<Ref<Camera>> all;
};

} // namespace

Camera::Camera() { PerRun<Cameras>().all.emplace_back(this); }

Camera* Camera::Main() {
    // Destroyed cameras stay listed until the next Step, so empty references must be skipped here.
    for (Camera* camera : PerRun<Cameras>().all) {
        if (camera && camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

Rect Camera::PixelRect() const { return {viewport.min * App().screenSize, viewport.max * App().screenSize}; }

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // At least one pixel each way keeps an empty window from dividing by zero.
    return Max(pixels.Width(), 1) / Max(pixels.Height(), 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = object.Rotation().Inverse() * (point - Position());
    const Vec2 size = HalfSize() * 2;
    // In a view 16 wide, a point 4 to the right of the centre lands at 4 / 16 + 0.5 = 0.75.
    // ViewportToWorld reverses it: (0.75 * 2 - 1) * 8 = 4.
    return {local.x / size.x + 0.5f, local.y / size.y + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 share = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return Vec3::FromXY(pixels.min + share.XY() * pixels.Size(), share.z);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 across = (point.XY() * 2 - Vec2{1, 1}) * HalfSize();
    return Position() + object.Rotation() * Vec3::FromXY(across, point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Rect pixels = PixelRect();
    const Vec2 within = point.XY() - pixels.min;
    return ViewportToWorld({within.x / Max(pixels.Width(), 1), within.y / Max(pixels.Height(), 1), point.z});
}

Vec3 Camera::ScreenToGround(Vec2 point, float height) const {
    const Ray ray = ScreenRay(point);
    const bool level = std::abs(ray.direction.y) < 1e-5f;
    // From height 10 with a direction y of -0.5, the ground at 0 is 20 along the ray. The distance
    // may be negative, which finds ground behind the origin. A level ray has no crossing, so its
    // origin is used, set to the height.
    return ray.At(level ? 0 : (height - ray.origin.y) / ray.direction.y).WithY(height);
}

bool Camera::Sees(Vec3 center, float radius) const {
    const Vec3 local = object.Rotation().Inverse() * (center - Position());
    const Vec2 half = HalfSize();
    // Only the sides of the view count, so something behind the camera passes as well.
    return std::abs(local.x) <= half.x + radius && std::abs(local.y) <= half.y + radius;
}

void Camera::Aim(Vec3 target, float pitch, float yaw, float distance) {
    // The rotation must come first, because the position is measured back along the new forward
    // direction.
    object.SetRotation(Quat::Euler(pitch, yaw, 0));
    object.SetPosition(target - object.Forward() * distance);
}

std::optional<Ray> PointerRay() {
    const Camera* camera = Camera::Main();
    const Vec2 pointer = Input::PointerPosition();
    return camera && camera->Shows(pointer) ? std::optional(camera->ScreenRay(pointer)) : std::nullopt;
}

Camera& AddCamera(Vec3 target, float orthographicSize, float pitch, float yaw) {
    Camera& camera = NewObject("Main Camera").Add<Camera>();
    camera.orthographicSize = orthographicSize;
    camera.Aim(target, pitch, yaw);
    return camera;
}

void ViewWatcher::LateUpdate() {
    const Camera* camera = Camera::Main();
    // The exchange stores the new answer and returns the old, so the notice comes once, on the
    // change from seen to unseen. Without a camera the last answer is kept.
    if (camera && std::exchange(seen, camera->Sees(Position(), radius)) && !seen) {
        OnLeftView();
    }
}

} // namespace orsk
