#pragma once

#include "engine/scene/component.h"

namespace orsk {

class IDamagable;
class ModelView;
class Template;

/// An ally that stands where it was summoned, and shoots at the nearest enemy for a while.
class ShooterController final : public Component {
public:
    /// Carries a `HeroProjectile`.
    Ref<const Template> projectilePrefab;
    Ref<Object> firePoint;
    /// Acts each shot out.
    Ref<ModelView> view;
    float detectionRadius = 10;
    LayerMask enemyLayer = Layer::Enemy;

    /// The first shot comes at once.
    void Initialize(float interval, float damage, float duration);

private:
    Routine Shoot(float interval, float damage);
    Object* FindNearestTarget() const;
    void TurnTowards(Vec3 point) const;
};

/// An orb that circles a centre for a while, and burns what it touches once a second.
class FireOrbController final : public Component {
public:
    /// It keeps the distance from the centre at which it was placed. `degreesPerSecond` is its speed around it.
    void Initialize(Object& circled, float damagePerSecond, float seconds, float degreesPerSecond);

private:
    void Update() override;
    Routine Burn(float damage);

    Ref<Object> center;
    /// From the centre.
    Vec3 arm;
    float speed = 0;
};

} // namespace orsk
