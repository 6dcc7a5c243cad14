#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace orsk {

class Camera;
class LevelMap;

/// The level camera's zoom, by pinch or wheel, between a closest view and the one that shows the whole map.
class BetterCameraController final : public Singleton<BetterCameraController> {
public:
    /// The narrowest screen that still shows all of `targetWidth`. A narrower window shows the view at this shape,
    /// between bars above and below, so that nothing at the sides is ever out of reach.
    float targetAspectRatio = 1.7777778f;
    float targetWidth = 10;
    float minOrthoSize = 2;
    float mouseWheelSensitivity = 0.1f;
    float pinchSensitivity = 0.0025f;
    float zoomSmoothing = 10;
    /// In x and z: what the view is kept inside, or centred on.
    Rect ground;
    bool clampToGround = true;
    Ref<Camera> cam;

    /// Eases back to the widest view in real time, then calls `onComplete`: at once when it is there already.
    Routine ResetZoomBeforeCardUI(std::function<void()> onComplete);
    /// From 0, the closest, to 1, the widest.
    void SetZoomNormalized(float t01);
    void AdjustCamera(bool immediate);
    void ClampCameraToGround();

    /// Holds the zoom, if no tower has been built yet.
    void HandleCardsActivated();
    /// Snaps to the widest view.
    void HandleTowerBuild();

private:
    void Created() override;
    void Update() override;
    void LateUpdate() override { ClampCameraToGround(); }

    void FitViewport();
    void HandleZoomInput();
    void SnapZoom(float scale);
    float BaseOrthoSize() const;
    float ClosestZoom() const { return minOrthoSize / Max(BaseOrthoSize(), 0.0001f); }

    /// 1 is the widest view.
    float zoomScale = 1;
    float fittedAspect = 0;
    std::optional<float> lockedZoomScale;
    bool towerBuilt = false;
};

/// Pans the level camera, so that the ground follows the finger.
class BetterCameraMovement final : public Singleton<BetterCameraMovement> {
public:
    static bool IsDraggingGlobally() { return Instance() && Instance()->lastPointer; }

    float moveSpeed = 1;
    float smoothing = 8;
    /// In x and z.
    Rect ground;
    /// Taken off each side of the ground.
    float extraBleed = 0;
    Ref<Camera> cam;

private:
    void Created() override { desiredPos = Position(); }
    void Update() override;

    Vec3 desiredPos;
    /// Set during a drag.
    std::optional<Vec2> lastPointer;
};

/// The part of a window of `windowAspect` that shows `aspect`, centred between bars.
Rect FittedViewport(float windowAspect, float aspect);

/// How far a view has to move to lie within the limits, or, along an axis where it cannot, to be centred on them.
Vec2 ShiftInto(const Rect& view, const Rect& limits);

/// How many pixels the first two touches have spread in this frame; 0 with fewer.
float PinchSpread();

void BuildLevelCamera(const LevelMap& map);

} // namespace orsk
