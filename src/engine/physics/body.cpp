#include "engine/physics/body.h"

#include "engine/physics/space.h"

namespace orsk {

void Body::Enabled() {
    if (!std::exchange(listed, true)) {
        PerRun<Space>().Add(*this);
    }
}

void Body::Fly(float seconds) {
    // Moving at the mean velocity keeps a lob on its parabola at any frame rate.
    const Vec3 before = velocity;
    velocity = (useGravity ? velocity + Gravity * seconds : velocity) / (1 + damping * seconds);
    object.Translate((before + velocity) * (seconds / 2));

    if (angularVelocity != Vec3::Zero) {
        angularVelocity = angularVelocity / (1 + angularDamping * seconds);
        const Quat turn = Quat::AngleAxis(angularVelocity.Length() * seconds, angularVelocity.Normalized());
        object.SetRotation((turn * object.Rotation()).Normalized());
    }
}

} // namespace orsk
