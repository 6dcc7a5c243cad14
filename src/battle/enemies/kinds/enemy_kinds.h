#pragma once

#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/enemy_template.h"

namespace orsk {

class Effect;

/// Blows itself up at its first blow, which leaves no loot and counts as no kill.
class ExplodeEnemy final : public EnemyMotor {
public:
    Ref<const Effect> explosionVFX;
    Ref<const Effect> decalObject;
    Ref<Object> mesh;

    void ActivateWeapon() override;

private:
    void Enabled() override;
    void ShowBlast() const;
    Routine Explode();
};

/// Heals the enemies that it meets.
class HealerMotor final : public EnemyMotor {
public:
    Ref<HealModifier> healModifier;

    void EnterPlay() override { StartHealing(); }
    void StartHealing() const { healModifier->StartHealing(); }
};

/// Shoots in place of striking: straight at what is below it, and otherwise in an arc.
class RangedEnemy final : public EnemyMotor {
public:
    Ref<const Template> projectilePrefab;
    Ref<Object> projectileSpawnTransform;
    float projectileSpeed = 10;
    float projectileLifetime = 5;

    void ActivateWeapon() override;
};

/// Shakes the ground with each blow.
class TankMotor final : public EnemyMotor {
public:
    Ref<const Effect> areaVFXPrefab;
    /// How far the shaking is seen. Only the target is hurt.
    float range = 0;

    void ActivateWeapon() override;
};

/// Builds an `ExplodeEnemy`, with the blast and the scorch mark that it leaves.
class ExploderTemplate final : public EnemyTemplate {
    void Fields(Archive& a) override;
    EnemyMotor& AddMotor(Object& root, ModelView& view) const override;

    Ref<const Effect> explosionVFX;
    Ref<const Effect> decalObject;
};

/// Builds a `HealerMotor`, with how much it heals and how far.
class HealerTemplate final : public EnemyTemplate {
    void Fields(Archive& a) override;
    EnemyMotor& AddMotor(Object& root, ModelView& view) const override;

    HealSettings healing;
};

/// Builds a `RangedEnemy`, with the shot that it fires.
class RangedTemplate final : public EnemyTemplate {
    void Fields(Archive& a) override;
    EnemyMotor& AddMotor(Object& root, ModelView& view) const override;

    Ref<const Template> projectilePrefab;
    float projectileSpeed = 10;
    float projectileLifetime = 5;
};

/// Builds a `TankMotor`, with the shaking of its blows.
class TankTemplate final : public EnemyTemplate {
    void Fields(Archive& a) override;
    EnemyMotor& AddMotor(Object& root, ModelView& view) const override;

    Ref<const Effect> areaVFXPrefab;
    float range = 0;
};

} // namespace orsk
