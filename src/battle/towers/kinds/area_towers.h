#pragma once

#include "battle/enemies/status/status_effect.h"
#include "battle/towers/turret.h"

// The towers that hurt all that stands around them.

namespace orsk {

class Effect;

/// Burns every enemy in range at a beat of its own, whatever the tower's fire rate.
class FlameTower final : public TowerWeapon {
public:
    struct Settings {
        Ref<const Effect> flameVFX;
        float tickRate = 0.5f;

        void Fields(Archive& a);
    };

    explicit FlameTower(const Settings& authored);

    void ApplyFlameDamage();
    /// The tower's burn, which never runs out, with these numbers.
    const BurnStatusEffectSO& GetOrCreateBurnStatusEffect(float tickDamage, float tickInterval);

private:
    void Update() override;
    void Disabled() override { flameLoop.Stop(); }

    Settings settings;
    Ref<ParticleEffect> flame;
    Sound flameLoop;
    BurnStatusEffectSO burn;
    float tickTimer = 0;
};

/// Raises its hammer at each attack, and hurts all around it as the hammer lands.
class GroundslamTower final : public TowerWeapon {
public:
    struct Settings {
        Ref<const Effect> groundSlamVFX;
        /// The radius that the effect shows at its own size.
        float effectRadius = 5.5f;
        /// For a tower without an area size.
        float defaultAoeRadius = 3.5f;
        float liftDuration = 0.3f;
        float slamDuration = 0.15f;

        void Fields(Archive& a);
    };

    explicit GroundslamTower(const Settings& authored);

    void HandleGroundSlam();
    /// The effect and the damage at once, with no swing.
    void TriggerSlam();
    void DealAOEDamage();

private:
    float Radius() const;

    Settings settings;
    Ref<Object> hammerTransform;
};

} // namespace orsk
