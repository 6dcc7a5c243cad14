#pragma once

#include "core/common/min_max_pair.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace orsk {

// Small camera behaviours for scenes other than a level. Each goes on the object of the camera that it drives.

/// Zooms by wheel or pinch between two fixed sizes.
class BetterZoomController final : public Component {
public:
    float minSize = 5;
    float maxSize = 40;
    float wheelSpeed = 10;
    float pinchSpeed = 0.02f;
    float smooth = 10;

private:
    void Created() override;
    void Update() override;

    float targetSize = 0;
};

/// Drags, and zooms by pinch or the plus and minus keys, within fixed bounds. A touch that began on the interface
/// holds it still.
class CameraController final : public Component {
public:
    float zoomSpeed = 0.5f;
    MinMaxPair<float> ZoomPair{5, 40};
    MinMaxPair<float> ClampXPair;
    MinMaxPair<float> ClampZPair;

    static bool IsPointerOverUIObject(Vec2 screenPosition);

private:
    void Update() override;
    void FollowTouches();
    void Zoom(float by) const;
    /// Moves so that the ground that was seen at `from` comes under `to`.
    void Carry(Vec3 from, Vec2 to) const;

    std::vector<int> touchIdsStartedOverUI;
};

/// Keeps the width that a size of `cameraDistance` shows at 16:9.
class CameraScaler final : public Component {
public:
    float cameraDistance = 0;

private:
    void Update() override;
};

/// Fits a width or a height of the world to the window, whenever that changes.
class OrthoCameraFitter final : public Component {
public:
    enum class FitMode { FitWidth, FitHeight };

    float referenceWorldWidth = 20;
    float referenceOrthoSize = 5;
    FitMode fitMode = FitMode::FitWidth;
    float bleedPadding = 0.02f;
    /// In x and y: what the view is kept inside.
    std::optional<Rect> worldBounds;

    void Apply();

private:
    void Enabled() override { Apply(); }
    void Update() override;

    Vec2 lastResolution;
};

/// Shows the world at 16:9, between black bars.
class AspectRatioEnforcer final : public Component {
    void Started() override;
};

/// Shakes its object on request.
class CameraShakeManager final : public Singleton<CameraShakeManager> {
public:
    void ShakeCamera(float duration, float strength, int vibrato);

private:
    void Created() override { originalPosition = object.LocalPosition(); }

    Vec3 originalPosition;
};

} // namespace orsk
