#pragma once

#include "battle/enemies/damagable.h"
#include "battle/enemies/quarry.h"
#include "battle/towers/turret.h"

namespace orsk {

class Archive;
class LaserScript;
class LaserTemplate;

/// Holds one beam on one enemy. Its hits grow stronger the longer it holds, and it passes on to the next at once.
class BeamLauncher final : public Component {
public:
    struct Settings {
        Ref<const LaserTemplate> laser;
        float damageTickRate = 0.2f;
        DamageType damageType = DamageType::Regular;
        /// The hits that it takes to go from the first damage to the greatest.
        int maxDamageStacks = 5;

        void Fields(Archive& a);
    };

    BeamLauncher(const Settings& authored, Tower& owner, Turret& mount);

    bool IsActive() const { return isActive; }
    /// At the tower's target. The beam is drawn for `duration` seconds at least.
    void ActivateBeam(float duration = 0);
    void DeactivateBeam();
    void FireOnce(float duration);
    /// Only draws it, and only while it has a target.
    void FireOnceAtFixedPoint(Vec3 position, float duration);

private:
    void Update() override;
    void Disabled() override { DeactivateBeam(); }

    void UpdateBeamPosition(float duration);
    void DealDamage();

    Settings settings;
    Tower& tower;
    Turret& turret;
    Ref<LaserScript> laser;
    Sound beamSound;

    /// An enemy's ends with its life, so that its next life is a new target.
    Quarry currentTarget;
    bool isActive = false;
    float damageTickCounter = 0;
    int currentStack = 0;
    /// Reported with every hit, also on later targets.
    StatusEffectType appliedEffect = StatusEffectType::None;
};

/// The tower of the beam.
class MagicTower final : public TowerWeapon {
public:
    using Settings = BeamLauncher::Settings;

    explicit MagicTower(const Settings& settings);

    BeamLauncher& GetActiveBeamLauncher() const { return *beamLauncher; }
    void DisableLaser() { beamLauncher->DeactivateBeam(); }

private:
    Ref<BeamLauncher> beamLauncher;
};

} // namespace orsk
