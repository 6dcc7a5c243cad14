#pragma once

#include "core/common/min_max_pair.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orsk {

/// Base of what varies the emission of the mesh on its object, as a multiple of that emission's hue.
class Glowing : public Component {
protected:
    void Created() override;
    void SetGlow(float multiplier) const;
    /// Goes from one multiplier to the other and back for ever, on game time.
    Tween Pulse(float from, float to, float seconds);

private:
    /// With its brightest channel at 1.
    Color baseEmission;
};

/// An orb whose glow swells and ebbs.
class OrbPulseController final : public Glowing {
public:
    float minIntensity = 1;
    float maxIntensity = 5;
    /// Seconds each way.
    float duration = 1;

    void SetFullIntensity() const;
    void ResumePulse() const;
    void SetPulseActive(bool active) const;

private:
    void Enabled() override { pulse = Pulse(minIntensity, maxIntensity, duration); }
    void Disabled() override;

    Tween pulse;
};

/// A floating crystal that bobs, turns and glows, each one at a pace of its own.
class CrystalBehaviour final : public Glowing {
public:
    MinMaxPair<float> bobHeightRange{0.3f, 0.8f};
    MinMaxPair<float> bobDurationRange{2, 4};
    MinMaxPair<float> rotationSpeedRange{20, 60};
    MinMaxPair<float> emissiveMinRange{0.5f, 1};
    MinMaxPair<float> emissiveMaxRange{2, 5};
    MinMaxPair<float> emissiveDurationRange{1, 3};

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    float startHeight = 0;
    Tween bob, spin, glow;
};

} // namespace orsk
