/*
 * Defines the tower templates that need no more than a strategy and its weapon, and registers the
 * asset types of towers, their shots and abilities. `ArmedTowerTemplate` does the work: it reads
 * the weapon settings, checks the shots and puts weapon and strategy on the tower's root. The
 * named classes only choose its type arguments. A new kind of this sort therefore needs a class
 * here and an entry in `RegisterTowerAssets`.
 */
#include "battle/towers/beams/laser_template.h"
#include "battle/towers/kinds/attack_strategies.h"
#include "battle/towers/kinds/shotgun_tower.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/projectiles/magic_projectile.h"
#include "battle/towers/tower_ability.h"
#include "battle/towers/tower_scene.h"
#include "battle/towers/tower_upgrades.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"

namespace orsk {
namespace {

/// A tower with this strategy and its weapon. `Shot`, if given, is what its status effects choose among.
template <class Strategy, class Shot = void> class ArmedTowerTemplate : public TowerTemplate {
    using Weapon = Strategy::Weapon;

    void Arm(Object& root) const final {
        root.Add<Weapon>(weapon);
        // A strategy that names itself as its `Weapon` is already on the root by now, and adding
        // it again would give the tower two.
        if constexpr (!std::is_same_v<Weapon, Strategy>) {
            root.Add<Strategy>();
        }
    }

    void Fields(Archive& a) final {
        TowerTemplate::Fields(a);
        a.Require("weapon", weapon);
    }

    void Check(Problems& problems) const final {
        TowerTemplate::Check(problems);
        // Compiled only for kinds that name a `Shot`. The default shot is required, while the four
        // others may be missing and are then passed over.
        if constexpr (!std::is_void_v<Shot>) {
            const TowerStatusEffects& shots = statusEffects;
            problems.Require(shots.defaultProjectilePrefab, "needs a defaultProjectilePrefab");
            for (const Template* shot :
                 {shots.defaultProjectilePrefab, shots.electricProjectilePrefab, shots.burnProjectilePrefab,
                  shots.weakProjectilePrefab, shots.freezeProjectilePrefab}) {
                // Catches a shot of the wrong class while assets are checked. An archer's burn
                // shot that is not a `ProjectileTemplate`, for example, is reported by its asset
                // name, and the loop goes on to find further ones.
                if (shot && !dynamic_cast<const Shot*>(shot)) {
                    problems.Add("this kind of tower cannot fire '{0}'", shot->AssetName());
                }
            }
        }
    }

    // Belongs to the template, so every tower armed from it gets its weapon from these same
    // settings.
    Weapon::Settings weapon;
};

// This kind and the bomb tower name a shot. For the others below `Shot` is void, and `Check` does
// not look at their projectiles.
class ArcherTowerTemplate final : public ArmedTowerTemplate<TowerProjectileAttackStrategy, ProjectileTemplate> {};
class BombTowerTemplate final : public ArmedTowerTemplate<BombAttackStrategy, BombTemplate> {};
class MagicTowerTemplate final : public ArmedTowerTemplate<BeamAttackStrategy> {};
class IceTowerTemplate final : public ArmedTowerTemplate<IceAttackStrategy> {};
class FlameTowerTemplate final : public ArmedTowerTemplate<FlameTowerAttackStrategy> {};
class TeslaTowerTemplate final : public ArmedTowerTemplate<TeslaAttackStrategy> {};
class OrbTowerTemplate final : public ArmedTowerTemplate<ChargingHomingTowerAttackStrategy> {};
class HammerTowerTemplate final : public ArmedTowerTemplate<GroundSlamAttackStrategy> {};
class RocketTowerTemplate final : public ArmedTowerTemplate<HomingRocketAttackStrategy> {};
class AirStrikeTowerTemplate final : public ArmedTowerTemplate<AirStrikeAttackStrategy> {};

} // namespace

void RegisterTowerAssets(AssetTypes& types) {
    types.Add<TowerRoster, TowerUpgradeLevelSO, TowerAbilitySO, LaserTemplate>();
    types.Add<ProjectileTemplate, BombTemplate, IceBombTemplate, SlowProjectileTemplate, MagicProjectileTemplate>();
    types.Add<ArcherTowerTemplate, BombTowerTemplate, MagicTowerTemplate, IceTowerTemplate, FlameTowerTemplate,
              TeslaTowerTemplate, OrbTowerTemplate, HammerTowerTemplate, RocketTowerTemplate, AirStrikeTowerTemplate,
              ShotgunTowerTemplate>();
}

} // namespace orsk
