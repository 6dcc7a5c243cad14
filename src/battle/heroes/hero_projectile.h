#pragma once

#include "battle/enemies/quarry.h"
#include "engine/scene/component.h"

namespace orsk {

class Body;
class Collider;

/// A shot that leaves on an arc, then steers at its target, and hits the first enemy that it touches.
class HeroProjectile final : public Component {
public:
    HeroProjectile(Body& body, Collider& trigger);

    float moveSpeed = 15;
    float arcHeight = 2.5f;
    float homingTurnSpeed = 2.5f;
    float homingStartDelay = 0.2f;
    /// A hidden child, which stays behind to show the hit.
    Ref<Object> hitParticleObject;

    /// With the damage.
    Event<float> OnHit;

    /// With no target it does not steer.
    void SetProjectile(Vec3 targetPos, float damageAmount, DamageType damageType, Object* targetTr);
    /// It overshoots on purpose: steering finishes the approach.
    static Vec3 CalculateArcVelocity(Vec3 start, Vec3 end, float speed, float arcHeight);

private:
    void Update() override;
    void Hit(Collider& other);

    Body& rigidBody;
    Quarry targetTransform;
    float age = 0;
    float amount = 0;
    DamageType type = DamageType::Regular;
};

} // namespace orsk
