/*
 * Ties colliders to the physics space and decides which layers touch. Enabling and disabling add
 * and remove a collider, and changes to its shape, pose or touched layers go through Invalidate.
 * Contact handlers mark the collider as listening, while press handlers bring in a separate
 * watcher that follows the pointer.
 */
#include "engine/physics/collider.h"

#include "engine/input/input.h"
#include "engine/physics/space.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace orsk {
namespace {

// The rules are written one way and mirrored here at compile time: Projectile touching Enemy also
// puts Projectile in Enemy's row. The layer's number is the index, so it must stay below the count
// of names.
constexpr auto ContactTable = [] {
    const std::pair<Layer, LayerMask> rules[] = {
        {Layer::Sensor, Layer::Enemy | Layer::Hero | Layer::Castle | Layer::Tower},
        {Layer::Projectile, Layer::Enemy},
        {Layer::EnemyProjectile, Layer::Hero | Layer::Castle},
        {Layer::Bomb, Layer::Enemy | Layer::Ground},
        {Layer::Area, Layer::Enemy | Layer::Hero | Layer::Tower},
    };
    std::array<LayerMask, EnumNames<Layer>().size()> table{};
    const auto join = [&](Layer a, Layer b) { table[static_cast<int>(a)] = table[static_cast<int>(a)] | b; };
    for (const auto& [layer, touched] : rules) {
        for (const Layer other : EnumValues<Layer>()) {
            if (touched.Has(other)) {
                join(layer, other);
                join(other, layer);
            }
        }
    }
    return table;
}();

// Mirrored objects have negative scales, but a shape's size must not be negative.
Vec3 Magnitudes(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

/// Tells the nearest collider that listens when the pointer goes down on it.
class PressWatcher final : public System {
public:
    PressWatcher() : System(Phase::Physics) {}

    void Step() override {
        const bool pressed = Input::PointerDown() && !Interface::IsPointerOver();
        const std::optional<Ray> ray = pressed ? PointerRay() : std::nullopt;
        if (!ray) {
            return;
        }
        // Colliders without a press handler are passed over, so they do not block those behind
        // them. Returning at once gives the press to one collider and leaves the hits alone after
        // its handler has run.
        for (const RayHit& hit : CastRayThrough(*ray)) {
            if (!hit.collider->OnPress.IsEmpty()) {
                hit.collider->OnPress();
                return;
            }
        }
    }
};

} // namespace

LayerMask ContactsOf(Layer layer) { return ContactTable[static_cast<int>(layer)]; }

Collider::Collider(Vec3 localCenter) : center(localCenter) { WatchPose(); }

Collider& Collider::Touch(LayerMask layers) {
    touches = layers;
    Invalidate();
    return *this;
}

Collider& Collider::SetCenter(Vec3 localCenter) {
    center = localCenter;
    Invalidate();
    return *this;
}

void Collider::Invalidate() {
    // `life` is 0 while the collider is disabled, so changes made then only set the members and do
    // not reach the space.
    if (life != 0) {
        PerRun<Space>().Invalidate(*this);
    }
}

void Collider::Enabled() { PerRun<Space>().Add(*this); }

void Collider::Disabled() { PerRun<Space>().Remove(*this); }

void Collider::Listen(bool forPress) {
    if (forPress) {
        // The result goes unused; asking for the watcher is the point, and runs without press
        // handlers never do so. `listens` stays as it was, as a press needs no contacts.
        PerRun<PressWatcher>();
    } else {
        listens = true;
        Invalidate();
    }
}

Shape SphereCollider::WorldShape() const {
    const Pose& pose = object.WorldPose();
    const Vec3 scale = Magnitudes(pose.scale);
    // A ball cannot be stretched, so the largest axis counts: a radius of 0.5 under a scale of (1,
    // 2, -3) becomes 1.5.
    return Shape::Sphere(pose.Apply(Center()), radius * Max(scale.x, Max(scale.y, scale.z)));
}

Shape BoxCollider::WorldShape() const {
    const Pose& pose = object.WorldPose();
    // The centre goes through the whole pose, while the size is only scaled, because the rotation
    // is handed over separately.
    return Shape::Box(pose.Apply(Center()), Magnitudes(size * pose.scale), pose.rotation);
}

} // namespace orsk
