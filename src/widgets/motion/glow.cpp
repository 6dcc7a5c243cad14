/*
 * Drives the emission of a mesh's material by tweens. Glowing stores the hue once, and SetGlow
 * writes a multiple of it, so repeated changes do not build on one another. The orb and the
 * crystal start their tweens when enabled and, when disabled, kill them before setting a resting
 * glow.
 */
#include "widgets/motion/glow.h"

#include "engine/render/mesh_renderer.h"
#include "widgets/motion/sway.h"

namespace orsk {
namespace {

float Draw(MinMaxPair<float> range) { return CosmeticRandom().Range(range.min, range.max); }

} // namespace

void Glowing::Created() {
    const Color emission = Get<MeshRenderer>()->material.emission;
    const float brightest = Max(emission.r, Max(emission.g, emission.b));
    // An emission of (2, 1, 0) is stored as (1, 0.5, 0), so a multiplier means the same for bright
    // and dim materials. Black is kept as it is, since there is nothing to divide by.
    baseEmission = brightest > 0 ? emission.Shaded(1 / brightest) : emission;
}

void Glowing::SetGlow(float multiplier) const {
    Get<MeshRenderer>()->material.emission = baseEmission.Shaded(multiplier);
}

Tween Glowing::Pulse(float from, float to, float seconds) {
    // Set at once, because a caller may delay the tween and the mesh would show its old glow until
    // then.
    SetGlow(from);
    return Swaying(Tween::Between(*this, from, to, seconds, [this](float now) { SetGlow(now); })).RealTime(false);
}

void OrbPulseController::SetFullIntensity() const {
    // Paused first, or the tween's next step would overwrite the glow set here.
    pulse.Pause();
    SetGlow(maxIntensity);
}

void OrbPulseController::ResumePulse() const {
    SetGlow(minIntensity);
    pulse.Resume();
}

void OrbPulseController::SetPulseActive(bool active) const {
    if (active) {
        pulse.Resume();
    } else {
        pulse.Pause();
        SetGlow(minIntensity);
    }
}

void OrbPulseController::Disabled() {
    pulse.Kill();
    SetGlow(minIntensity);
}

void CrystalBehaviour::Created() {
    Glowing::Created();
    startHeight = object.LocalPosition().y;
}

void CrystalBehaviour::Enabled() {
    const float top = startHeight + Draw(bobHeightRange);
    const float bobSeconds = Draw(bobDurationRange);
    bob = Swaying(Tween::MoveLocal(object, Axis::Y, top, bobSeconds).From(startHeight));
    // A random wait of up to one pass keeps crystals that appear together out of step.
    bob.Delay(Draw({0, bobSeconds})).RealTime(false);

    const Vec3 facing{0, Draw({0, 360}), 0};
    // A full turn divided by degrees a second gives the seconds: 18 at a speed of 20, 6 at 60.
    // Linear then replaces the ease from Swaying, while its loop stays.
    spin = Swaying(Tween::Turn(object, {0, 360, 0}, 360 / Draw(rotationSpeedRange)).From(facing));
    spin.Eased(Ease::Linear).RealTime(false);

    const float dimmest = Draw(emissiveMinRange);
    const float brightest = Draw(emissiveMaxRange);
    const float glowSeconds = Draw(emissiveDurationRange);
    glow = Pulse(dimmest, brightest, glowSeconds).Delay(Draw({0, glowSeconds}));
}

void CrystalBehaviour::Disabled() {
    for (const Tween& motion : {bob, spin, glow}) {
        motion.Kill();
    }
    SetGlow(emissiveMinRange.min);
}

} // namespace orsk
