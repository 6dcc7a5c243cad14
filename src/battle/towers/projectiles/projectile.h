#pragma once

#include "battle/enemies/quarry.h"
#include "core/pools/object_pool.h"
#include "core/stats/status_effect_type.h"
#include "engine/tween/tween.h"

namespace orsk {

class Body;
class Collider;
class ProjectileTemplate;

/// A pooled missile of a tower or the castle. Whoever takes one from its pool loads it, and sends it off in one of
/// three ways. It deals its damage once.
class Projectile : public Component, public IPoolable {
public:
    /// How it flies, and how its hit looks and sounds.
    Ref<const ProjectileTemplate> data;
    Ref<Body> Rb;

    /// The damage that it carries.
    float effectAmount = 0;
    bool isCrit = false;
    /// The tower or castle that fired it.
    Ref<Object> parentObject;
    bool shouldExplodeOnHit = false;
    float explosionRadius = 0;
    /// The share of the damage that is left at the edge of an explosion.
    float falloutDamageMultiplier = 1;

    /// Shoots it at the target, straight or in an arc.
    void SetTarget(Object* target);
    /// Lobs it to where the target is now. It touches nothing on the way, and explodes there.
    void LaunchParabola(const Object& target, float arcHeight, float travelTime);
    /// Swings it high along a random curve to the target.
    void StartCurvedApproach(Object* target, float duration, bool followTarget);
    /// Keeps it still and harmless, for its owner to move, until it is sent off.
    void Hold();
    void ReturnToPool();

    Vec3 PredictTargetPosition(const Object& target) const;

    void OnGetFromPool() override;
    void OnReturnToPool() override;

private:
    enum class Flight { Free, Held, Parabola, Curve, Over };

    void Created() override;
    void Update() override;

    void SetFlight(Flight kind);
    void FlyStraightAt(Vec3 point);
    void FlyInArcTo(Vec3 point);
    Routine Approach(float duration, bool followTarget);

    void Hit(Collider& other);
    void ExplodeOnHit();
    void ExplodeSimple();
    void Explode(float radius, DamageType damageType) const;

    Flight flight = Flight::Free;
    Quarry targetTransform;
    float homingTimer = 0;
    Tween parabola;
    /// Reported with every hit. It stays through reuse.
    StatusEffectType appliedEffect = StatusEffectType::None;
};

/// Arrows of their own kind, so that a pool keeps them apart from the others.
class HealArrow final : public Projectile {};
class SpeedArrow final : public Projectile {};

/// One from the pool of a `ProjectileTemplate`, loaded with its damage and ready to be sent off.
Projectile& TakeProjectile(const Template& prefab, Object& shooter, float damage, Vec3 position, Quat rotation = {});

} // namespace orsk
