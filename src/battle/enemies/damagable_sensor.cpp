/*
 * Watches a sphere for living things that can be hit. Colliders that enter or leave raise events,
 * and `Target` keeps the latest living arrival; leaving does not change it. `GetNearestDamagable`
 * uses neither, but searches afresh around the position it is given.
 */
#include "battle/enemies/damagable_sensor.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace orsk {

DamagableSensor::DamagableSensor(SphereCollider& trigger, LayerMask layers) : sphere(trigger), targetLayers(layers) {
    trigger.Touch(layers);
    trigger.OnEnter.Add(*this, &DamagableSensor::Enter);
    trigger.OnExit.Add(*this, &DamagableSensor::Exit);
}

IDamagable* DamagableSensor::GetNearestDamagable(Vec3 currentPosition) const {
    if (deactive) {
        return nullptr;
    }
    IDamagable* nearest = nullptr;
    float least = Infinity;
    for (IDamagable& found : Overlap<IDamagable>(currentPosition, sphere->Radius(), targetLayers)) {
        // The owner may stand inside its own sphere and would otherwise be its own nearest target.
        if (&found == Owner || !found.HasAlive()) {
            continue;
        }
        // At equal distances the first one found stays.
        if (const float distance = Distance(currentPosition, found.DamagableTransform()->Position());
            distance < least) {
            least = distance;
            nearest = &found;
        }
    }
    return nearest;
}

void DamagableSensor::Rescan() {
    sphere->SetEnabled(false);
    sphere->SetEnabled(true);
}

IDamagable* DamagableSensor::LivingTarget(const Collider& other) const {
    auto* found = other.Get<IDamagable>();
    return found && found->HasAlive() ? found : nullptr;
}

void DamagableSensor::Enter(Collider& other) {
    if (IDamagable* found = LivingTarget(other)) {
        Target = found;
        OnEntityEnter(other.object);
    }
}

void DamagableSensor::Exit(Collider& other) const {
    // Something that died inside the sphere raises no exit event.
    if (LivingTarget(other)) {
        OnEntityExit(other.Position());
    }
}

DamagableSensor& AddDamagableSensor(Object& carrier, float radius, LayerMask targetLayers) {
    // A child object lets the sensor have its own layer without changing the carrier's.
    Object& sensor = carrier.AddChild("Sensor");
    sensor.layer = Layer::Sensor;
    // The sphere is made first, because the sensor's constructor subscribes to its events.
    return sensor.Add<DamagableSensor>(sensor.Add<SphereCollider>(radius), targetLayers);
}

} // namespace orsk
