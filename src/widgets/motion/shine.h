#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace orsk {

/// Sweeps a band of light over the button, box or picture on its object, now and then. Real time.
class ShineController final : public Component {
public:
    /// A share of the graphic's width.
    float shineWidth = 0.1f;
    float shineIntensity = 2.5f;
    Color shineColor = Color::White;
    /// One crossing and the wait after it.
    float loopDuration = 10;
    float shineDuration = 1;

    /// It is on to begin with. Switching it on starts a crossing.
    void SetShineActive(bool isActive);
    bool IsShineActive() const { return active; }

private:
    void Enabled() override { elapsed = 0; }
    void Update() override;
    void Disabled() override { Paint(0); }
    void Paint(float intensity) const;

    bool active = true;
    float elapsed = 0;
};

/// A shine that comes round every so many seconds.
ShineController& AddShine(Object& graphic, float loopDuration = 3);

} // namespace orsk
