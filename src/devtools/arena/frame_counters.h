#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace orsk {
class Label;
} // namespace orsk

namespace orsk::dev {

/// Asks for 60 frames a second without vertical sync. It shows nothing.
class FPSDisplay final : public Component {
    void Started() override;
};

/// The average frame rate, in a colour that says how good it is.
class FPSCounter final : public Component {
public:
    /// Without one it disables itself.
    Ref<Label> fpsText;
    float updateInterval = 0.5f;
    Color goodFPSColor = Color::Green;
    Color mediumFPSColor = Color::Hex(0xFFEB04);
    Color badFPSColor = Color::Red;
    float goodFPSThreshold = 60;
    float mediumFPSThreshold = 30;

private:
    void Started() override { SetEnabled(fpsText); }
    void Update() override;

    float elapsed = 0;
    float rateSum = 0;
    int frames = 0;
};

/// The smoothed frame rate, the heap in use, and the meshes in view as an estimate of the draw calls.
class PerformanceCounter final : public Component {
public:
    Ref<Label> statsText;
    /// Between two estimates.
    float updateInterval = 0.5f;

private:
    void Started() override { Run(EstimateDrawCalls()); }
    void Update() override;
    Routine EstimateDrawCalls();

    float smoothedFrameTime = 0;
    int drawCalls = 0;
};

} // namespace orsk::dev
