#pragma once

#include "battle/enemies/damagable.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace orsk {

class Collider;
class SphereCollider;

/// Reports the living things that enter and leave a sphere. Make one with `AddDamagableSensor`.
class DamagableSensor final : public Component {
public:
    DamagableSensor(SphereCollider& trigger, LayerMask layers);

    /// The carrier, which is never the nearest.
    Ref<IDamagable> Owner;
    /// The last to enter. Leaving does not clear it.
    Ref<IDamagable> Target;
    /// While set, nothing is the nearest.
    bool deactive = false;
    Event<Object&> OnEntityEnter;
    /// With its last known position.
    Event<Vec3> OnEntityExit;

    LayerMask TargetLayers() const { return targetLayers; }
    IDamagable* GetNearestDamagable(Vec3 currentPosition) const;
    /// Reports once more whatever is already inside.
    void Rescan();

private:
    IDamagable* LivingTarget(const Collider& other) const;
    void Enter(Collider& other);
    void Exit(Collider& other) const;

    Ref<SphereCollider> sphere;
    LayerMask targetLayers;
};

/// Gives `carrier` a child named "Sensor".
DamagableSensor& AddDamagableSensor(Object& carrier, float radius, LayerMask targetLayers);

} // namespace orsk
