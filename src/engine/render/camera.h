#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <optional>

namespace orsk {

/// An orthographic view along its object's forward axis.
///
/// Screen points are window pixels, y up; viewport points run from 0 to 1 across the camera's part of the window.
/// The z of either is the distance in front of the camera. All of it works with no window.
class Camera final : public Component {
public:
    Camera();

    /// The camera that is drawn: the oldest one that is active and enabled. Null when there is none.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float orthographicSize = 25;
    /// The share of the window that it draws to. The rest is black.
    Rect viewport{{0, 0}, {1, 1}};
    Color clearColor = Color::Hex(0x141C2B);
    /// Raised at the end of each frame, when all has moved.
    Event<> OnBeforeDraw;

    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// Half the width and height of the view, in world units.
    Vec2 HalfSize() const { return {orthographicSize * Aspect(), orthographicSize}; }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ViewportRay(Vec2 point) const { return {ViewportToWorld(Vec3::FromXY(point)), object.Forward()}; }
    Ray ScreenRay(Vec2 point) const { return {ScreenToWorld(Vec3::FromXY(point)), object.Forward()}; }
    /// Where the ray through a screen point meets the level plane at that height.
    Vec3 ScreenToGround(Vec2 point, float height = 0) const;
    /// Whether a window point lies in the part of the window that it draws to: the bars beside it show nothing to
    /// touch.
    bool Shows(Vec2 screenPoint) const { return PixelRect().Contains(screenPoint); }
    /// Whether any of the sphere is within the sides of the view.
    bool Sees(Vec3 center, float radius = 0) const;

    /// Looks down at `target` from `distance` away.
    void Aim(Vec3 target, float pitch = 50, float yaw = 0, float distance = 100);
};

/// From the main camera through the pointer. None when there is no main camera, or the pointer is on the bars beside
/// its view.
std::optional<Ray> PointerRay();

/// Makes an object named "Main Camera" that looks down at `target`.
Camera& AddCamera(Vec3 target, float orthographicSize, float pitch = 50, float yaw = 0);

/// Tells when its object goes from seen to unseen by the main camera.
class ViewWatcher final : public Component {
public:
    float radius = 1;
    Event<> OnLeftView;

    bool IsSeen() const { return seen; }

private:
    void Enabled() override { seen = false; }
    void LateUpdate() override;

    bool seen = false;
};

} // namespace orsk
