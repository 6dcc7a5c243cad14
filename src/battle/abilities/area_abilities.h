#pragma once

#include "battle/abilities/area.h"
#include "engine/scene/layer.h"
#include "engine/scene/routine.h"

// Abilities that strike the enemies around their caster, or around a point. What lasts ends when the caster is gone.

namespace orsk {

/// Hits twice: at once, and after a delay wherever the caster then is.
class AreaExplosionSO final : public AbilityStrategySO {
public:
    float damage = 0;
    float Range = 0;
    float Delay = 0;
    Ref<const Template> areaVFXPrefab;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;

private:
    Routine Explode(Ref<Object> anchor) const;
};

/// A field that follows its caster, and hurts at a beat.
class DamageFieldOnGroundSO final : public AbilityStrategySO {
public:
    float damageAmount = 0;
    float Range = 0;
    float Delay = 0;
    float TimeInterval = 0;
    float Duration = 0;
    LayerMask layerMask = Layer::Enemy;
    Ref<const Template> areaVFXPrefab;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    Routine Burn(Ref<Object> anchor) const;
};

/// Lightning on a point of the ground. It hurts whatever its layers admit.
class ElectricSO final : public AbilityStrategySO, public GroundArea, public IRepeatable {
public:
    float damage = 0;
    float range = 0;
    LayerMask targetLayerMask = Layer::Enemy;
    Ref<const Template> areaVFXPrefab;
    /// No rule reads it: the cooldown is its caster's.
    float Cooldown = 1;

    // With this level's upgrades.
    float GetDamage() const;
    float GetCurrentRange() const;
    /// For this level; in a scene with no `AbilityWrapperRegistry`, for good.
    void UpgradeSkill();

    float AimRadius() const override { return GetCurrentRange(); }
    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Hurts every enemy within range of where it is cast.
class GroundSlamSO final : public AbilityStrategySO {
public:
    float damage = 0;
    float range = 0;
    Ref<const Template> areaVFX;
    // No rule reads these.
    int requiredEnemyCount = 0;
    float stunDuration = 0;

    float Range() const { return range; }
    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// One hit, and ground that slows.
class SlowExplosionSO final : public AbilityStrategySO {
public:
    Ref<const Template> slowZonePrefab;
    float slowAmount = 0.7f;
    float duration = 3;
    float radius = 4;
    float DamageAmount = 0;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Stuns every enemy within its radius.
class StunAreaSO final : public AbilityStrategySO {
public:
    Ref<const Template> stunObjectPrefab;
    float StunDuration = 0;
    float Radius = 0;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

} // namespace orsk
