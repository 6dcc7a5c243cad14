#pragma once

#include "core/definitions/ability_strategy.h"
#include "engine/scene/routine.h"

// Abilities that bring something into the level to fight for their caster.

namespace orsk {

class Template;

/// A ring of orbs that turns around the caster.
class OrbitalSpellSO final : public AbilityStrategySO {
public:
    /// Carries an `EnemyHitObject`.
    Ref<const Template> orbPrefab;
    int numberOfOrbs = 3;
    float raidus = 3;
    /// The turns that the ring makes in its whole `duration`.
    float rotationSpeed = 0.3f;
    float duration = 5;
    float DamageAmount = 5;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// A volley straight ahead, one shot at a time.
class SummonProjectileSO final : public AbilityStrategySO {
public:
    Ref<const Template> ProjectilePrefab;
    int ProjectileCount = 0;
    float ProjectileSpeed = 0;
    /// In real seconds.
    float attackCooldown = 0;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;

private:
    Routine Fire(Ref<Object> anchor) const;
};

/// An ally that shoots for a while.
class SummonShooterSO final : public AbilityStrategySO {
public:
    /// Carries a `ShooterController`, which is also its key in content.
    Ref<const Template> shooterPrefab;
    float TimeInterval = 0;
    float DamageAmount = 0;
    float Duration = 0;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

} // namespace orsk
