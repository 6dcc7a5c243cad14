#pragma once

#include "battle/towers/projectiles/missile_templates.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Collider;

/// Builds a `MagicProjectile`.
class MagicProjectileTemplate final : public MissileTemplate {
public:
    float moveSpeed = 20;

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
};

/// A bolt that flies straight ahead from the moment that it is activated, so place and aim it first.
class MagicProjectile final : public Component {
public:
    explicit MagicProjectile(const MagicProjectileTemplate& recipe) : data(recipe) {}

    float damageAmount = 0;

    void ReturnToPool();

private:
    void Created() override;
    void Enabled() override;
    Routine Expire();
    void Hit(Collider& other);

    Ref<const MagicProjectileTemplate> data;
};

/// The pool of magic bolts, which unlike the other pools hands them out inactive.
class ObjectPoolMagic final : public Singleton<ObjectPoolMagic> {
public:
    explicit ObjectPoolMagic(const MagicProjectileTemplate& prefab, int poolSize = 20);

    Object& GetObject();
    void ReturnObject(Object& bolt);

private:
    Object& AddBolt();

    Ref<const MagicProjectileTemplate> projectilePrefab;
    std::vector<Ref<Object>> pool;
};

} // namespace orsk
