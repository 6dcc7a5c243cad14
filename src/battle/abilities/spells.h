#pragma once

#include "battle/abilities/area.h"
#include "core/definitions/spell_definition.h"
#include "engine/scene/routine.h"

// The spells. Their fields are the numbers of a new copy: each cast reads the equipped copy's with `GetEffectiveStat`.

namespace orsk {

/// Mends every castle, at once.
class CastleRepairSO final : public SpellStrategySO {
public:
    float cooldown = 30;
    float healthAmount = 35;
    // Both are shown at each castle.
    Ref<const Template> healthBoostEffectAreaPrefab;
    Ref<const Template> healthBoostedTowerVFXPrefab;

    StatMap GetInitializationStats() const override;
    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Multiplies one tower's damage for a time.
class DamageBoostSO final : public SpellStrategySO, public IExecutableOnTower {
public:
    float cooldown = 30;
    float damageMultiplier = 1.5f;
    float duration = 8;
    Ref<const Template> vfxPrefab;

    StatMap GetInitializationStats() const override;
    void SetTargetTower(Tower& tower) override;
    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;

private:
    Ref<Tower> targetTower;
};

/// Leaves ground that hurts the enemies on it at a beat.
class SpellDamageZoneSO final : public SpellStrategySO, public GroundArea {
public:
    Ref<const Template> damageAreaPrefab;
    /// Only for the aim: the template has its own.
    float radius = 4;
    float duration = 5;
    float damage = 30;
    float interval = 1;

    float AimRadius() const override { return radius; }
    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Hurts the enemies in a circle, a moment after the cast.
class SpellMeteorSO final : public SpellStrategySO, public GroundArea {
public:
    /// Only a picture of the fall.
    Ref<const Template> meteorPrefab;
    Ref<const Template> explosionVFX;
    float damage = 50;
    float cooldown = 30;
    float impactRadius = 3;
    float delayBeforeImpact = 1.5f;
    /// No rule reads it: the template has its own fall.
    float spawnHeight = 15;

    StatMap GetInitializationStats() const override;
    float AimRadius() const override { return GetEffectiveStat(StatType::AreaOfEffect, impactRadius); }
    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    Routine Strike(Ref<Object> anchor) const;
};

/// Hastens the towers in a circle for a time.
class SpellSpeedBoostSO final : public SpellStrategySO, public GroundArea {
public:
    Ref<const Template> speedBoostEffectAreaPrefab;
    Ref<const Template> speedBoostedTowerVFXPrefab;
    /// Times the seconds between attacks.
    float fireRateMultiplier = 0.5f;
    float duration = 5;
    float radius = 4;

    float AimRadius() const override { return GetEffectiveStat(StatType::Range, radius); }
    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Leaves ground that slows the enemies which enter it.
class SpellSlowZoneSO final : public SpellStrategySO, public GroundArea {
public:
    Ref<const Template> slowZonePrefab;
    float slowAmount = 0.7f;
    float duration = 3;
    float radius = 4;

    StatMap GetInitializationStats() const override;
    float AimRadius() const override { return GetEffectiveStat(StatType::Range, radius); }
    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

} // namespace orsk
