#pragma once

#include "engine/scene/component.h"

namespace orsk {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// Flies its object through game time. The collider on the same object is swept along the way, so it misses nothing
/// however fast it goes. Setting the object's position moves it without a sweep.
class Body final : public Component {
public:
    Vec3 velocity;
    /// Degrees a second about the world's axes.
    Vec3 angularVelocity;
    bool useGravity = true;
    /// A kinematic body stands still, whatever its velocity.
    bool kinematic = false;
    /// The rates at which the velocities die away, per second.
    float damping = 0;
    float angularDamping = 0;
    float mass = 1;

    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
    void Halt() { velocity = angularVelocity = {}; }

private:
    friend class Space;

    void Enabled() override;
    void Fly(float seconds);

    bool listed = false;
};

} // namespace orsk
