#pragma once

#include "battle/towers/kinds/archer_tower.h"
#include "battle/towers/kinds/area_towers.h"
#include "battle/towers/kinds/artillery_towers.h"
#include "battle/towers/kinds/magic_tower.h"
#include "battle/towers/kinds/orb_tower.h"
#include "battle/towers/kinds/tesla_tower.h"
#include "battle/towers/tower_attack.h"

namespace orsk {

/// Base of a strategy that turns each attack into an action of the weapon beside it.
template <class Kind> class WeaponStrategy : public Component, public ITowerAttackStrategy {
public:
    using Weapon = Kind;

protected:
    Weapon& weapon = *Get<Weapon>();
};

/// Looses the archer's arrow.
class TowerProjectileAttackStrategy final : public WeaponStrategy<ArcherTower> {
    std::string_view PrintDebugKey() const override { return "ArcherTower"; }
    void Attack(Object& target) override;
};

/// Lobs the bomber's bomb.
class BombAttackStrategy final : public WeaponStrategy<BombTower> {
    std::string_view PrintDebugKey() const override { return "BombAttack"; }
    void Attack(Object& target) override;
};

/// Throws the ice tower's bomb.
class IceAttackStrategy final : public WeaponStrategy<SlowDownTower> {
    std::string_view PrintDebugKey() const override { return "IceAttack"; }
    void Attack(Object& target) override;
};

/// Calls down the air strike.
class AirStrikeAttackStrategy final : public WeaponStrategy<AirStrikeTower> {
    std::string_view PrintDebugKey() const override { return "AirStrike"; }
    void Attack(Object& target) override { weapon.LaunchStrike(target); }
};

/// Turns the magic tower's beam on.
class BeamAttackStrategy final : public WeaponStrategy<MagicTower> {
    std::string_view PrintDebugKey() const override { return "BeamLauncher"; }
    void Attack(Object& target) override;
};

/// Sends the tesla's lightning, and stops it with the attack.
class TeslaAttackStrategy final : public WeaponStrategy<TeslaTower> {
    std::string_view PrintDebugKey() const override { return "TeslaAttack"; }
    void Attack(Object& target) override;
    void StopAttack() override { weapon.launcher.DeactivateBeams(); }
};

/// Brings the hammer down.
class GroundSlamAttackStrategy final : public WeaponStrategy<GroundslamTower> {
    std::string_view PrintDebugKey() const override { return "GroundSlam"; }
    void Attack(Object& target) override;
};

/// The flame keeps its own time.
class FlameTowerAttackStrategy final : public WeaponStrategy<FlameTower> {
    std::string_view PrintDebugKey() const override { return "FlameTower"; }
    void Attack(Object& /*target*/) override {}
};

/// The orbs keep their own time.
class ChargingHomingTowerAttackStrategy final : public WeaponStrategy<ChargingHomingTower> {
    std::string_view PrintDebugKey() const override { return "ChargingHomingTower"; }
    void Attack(Object& /*target*/) override {}
};

/// A weapon in itself: each attack is a volley of rockets, each at an enemy in range picked at random.
class HomingRocketAttackStrategy final : public TowerWeapon, public ITowerAttackStrategy {
public:
    using Weapon = HomingRocketAttackStrategy;

    struct Settings {
        Ref<const ProjectileTemplate> projectilePrefab;
        int rockets = 3;
        float flightSeconds = 2;
        /// The wait after a volley fired by hand. The attack controller puts the tower's fire rate in its place.
        float projectileCooldown = 6;

        void Fields(Archive& a);
    };

    explicit HomingRocketAttackStrategy(const Settings& authored) : settings(authored) {}

private:
    std::string_view PrintDebugKey() const override { return "HomingRocket"; }
    void Attack(Object& target) override;
    void StopAttack() override { Log::Trace("[HomingRocketAttackStrategy] Attack stopped"); }

    Settings settings;
};

} // namespace orsk
