#pragma once

#include "battle/enemies/damagable.h"
#include "battle/enemies/quarry.h"
#include "battle/towers/turret.h"

namespace orsk {

class Archive;
class LaserScript;
class LaserTemplate;

/// Links the nearest few enemies by lightning, and hurts each of them in full at every beat.
class MultiTargetBeamLauncher final : public Component {
public:
    struct Settings {
        Ref<const LaserTemplate> laser;
        /// Enemies beyond this many are hurt without a beam to show it.
        int lasers = 8;
        /// For a tower without a multi-shot stat.
        int maxTargets = 4;
        bool useFireRateForTickRate = true;
        float baseDamageTickRate = 0.2f;
        DamageType damageType = DamageType::Magic;

        void Fields(Archive& a);
    };

    MultiTargetBeamLauncher(const Settings& authored, Tower& owner, Turret& mount);

    bool IsActive() const { return !currentTargets.empty(); }
    /// They keep themselves going until no enemy is left in range.
    void ActivateBeams();
    void DeactivateBeams();

    /// The nearest first. A link reads as empty once its enemy's life has ended.
    const std::vector<Quarry>& CurrentTargets() const { return currentTargets; }
    float CalculateDamageTickRate() const;
    /// Before any upgrade; 0 for a definition without one.
    float GetDefinitionFireRate() const;

private:
    void Update() override;
    void Disabled() override { DeactivateBeams(); }

    void RefreshTargets();
    void FindNearestEnemies(int count);
    void Relink();
    void DealDamageToAllTargets();

    Settings settings;
    Tower& tower;
    Turret& turret;
    /// One that is in use is active, and has its enemy as its end point.
    std::vector<Ref<LaserScript>> laserScripts;
    /// The enemy of each laser that is in use, in the same order.
    std::vector<Quarry> links;
    std::vector<Quarry> currentTargets;
    /// An enemy in reach, and how near it is.
    struct Candidate {
        float sqrDistance;
        Object* enemy;
    };
    /// Used only within `FindNearestEnemies`, the nearest first; kept between calls for its room.
    std::vector<Candidate> candidates;
    float damageTickCounter = 0;
};

/// The tower of the lightning.
class TeslaTower final : public TowerWeapon {
public:
    using Settings = MultiTargetBeamLauncher::Settings;

    explicit TeslaTower(const Settings& settings)
        : launcher(object.Add<MultiTargetBeamLauncher>(settings, tower, turret)) {}

    MultiTargetBeamLauncher& launcher;
};

} // namespace orsk
