#pragma once

#include "core/pools/object_pool.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace orsk {

class Body;
class Collider;
class Effect;
class IDamagable;
class Model;

/// An enemy's shot. It hurts the first hero or castle that it touches. Taken from a pool, it goes back there; made
/// by itself, it is destroyed.
class EnemyProjectile final : public Component, public IPoolable {
public:
    Ref<Body> rb;
    Ref<const Effect> hitVFXPrefab;
    /// How far above its launch a curved shot passes over the target.
    float arcHeight = 2;

    void LinearShoot(float damage, const IDamagable* target, float speed, float lifetime);
    void CurvedShoot(float damage, const IDamagable* target, float speed, float lifetime);

    void OnGetFromPool() override {}
    void OnReturnToPool() override;

private:
    void Created() override;
    void Update() override;
    void Launch(float damage, Vec3 velocity, bool falls, float lifetime);
    void Hit(Collider& other);
    /// Back to its pool, or gone when it came from none.
    void End();

    float hitDamage = 0;
    float timeLeft = 0;
};

/// Builds an enemy's shot, such as the bowmen's arrows.
class EnemyProjectileTemplate final : public Template {
    void Build(Object& root) const override;
    void Fields(Archive& a) override;

    Ref<const Model> model;
    Ref<const Effect> hitVFXPrefab;
    float arcHeight = 2;
};

} // namespace orsk
