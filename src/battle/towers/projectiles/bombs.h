#pragma once

#include "core/pools/object_pool.h"

namespace orsk {

class Body;
class BombTemplate;
class EnemyMotor;
class IceBombTemplate;
class MissileTemplate;

/// A pooled thing that is thrown, falls, and bursts on the first enemy or ground that it touches.
class Grenade : public Component, public IPoolable {
public:
    Body& body;
    float explodeRange;

    void Explode();
    void ReturnToPool() const;

    void OnGetFromPool() override;
    void OnReturnToPool() override {}

protected:
    Grenade(const MissileTemplate& recipe, float range);

private:
    void Created() override;
    virtual void Blast(EnemyMotor& enemy) = 0;

    Ref<const MissileTemplate> data;
};

/// Hurts most at the centre of its blast, and freezes if its tower does.
class Bomb final : public Grenade {
public:
    explicit Bomb(const BombTemplate& recipe);

    float maxDamageAmount = 7.5f;
    float minDamageAmount = 1;
    Ref<Object> tower;

    /// It gets there in that time, unless something is in the way.
    void ThrowBombAtTarget(Vec3 targetPosition, float timeToTarget);
    void ThrowBomb(Vec3 direction);

private:
    void Blast(EnemyMotor& enemy) override;

    float throwForce;
};

/// Slows and hurts all in its blast alike.
class IceBomb final : public Grenade {
public:
    explicit IceBomb(const IceBombTemplate& recipe);

    void SetSlowDownParameters(float ratio, float duration) { slowRatio = ratio, slowDuration = duration; }
    void SetDamageAmount(float amount) { damageAmount = amount; }

private:
    void Blast(EnemyMotor& enemy) override;

    float damageAmount = 0;
    float slowRatio = 0;
    float slowDuration = 0;
};

} // namespace orsk
