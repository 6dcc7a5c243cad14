/*
 * Fires arrows from one turret through a row of launchers. Each launcher listens for the tower's
 * attack, waits for its turn in the volley, and then launches at the target that was current when
 * the attack began. ArcherTower makes the launchers up front with only the first switched on, and
 * upgrades switch on the later ones.
 */
#include "battle/towers/kinds/archer_tower.h"

#include "battle/towers/projectiles/projectile.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_attack.h"
#include "battle/towers/tower_status_effects.h"
#include "engine/data/archive.h"
#include "engine/math/random.h"

namespace orsk {
namespace {

constexpr float VolleyGap = 0.5f;

} // namespace

void ProjectileLauncher::Created() {
    tower.OnAttackReady.Add(*this, [this] { Run(ShootInTurn()); });
}

void ProjectileLauncher::Launch(Object& target) {
    const TowerStats& stats = tower.Stats;
    // Aiming comes first, as it turns the turret, and the muzzle's rotation is read for the arrow
    // below.
    const Vec3 from = turret.AimAt(target.Position());
    Projectile& arrow = TakeProjectile(*tower.towerStatusEffectController->GetProjectileForStatusEffect(), tower.object,
                                       stats.Damage, from, turret.muzzle->Rotation());
    // A critMultiplier of 0.5 makes a critical hit 2.5 times as strong, so an effectAmount of 10
    // becomes 25.
    if (Random().Chance(stats.critChance)) {
        arrow.isCrit = true;
        arrow.effectAmount *= 2 + stats.critMultiplier;
    }
    arrow.SetTarget(&target);
}

Routine ProjectileLauncher::ShootInTurn() {
    Object* current = tower.Targeting->CurrentTarget;
    // The target may be gone by the end of the wait, so it is held as a Quarry and asked for
    // again. If nothing comes back, this launcher skips its shot. The launcher with targetIndex 2
    // waits 1 second.
    const Quarry quarry = current ? Quarry(*current) : Quarry();
    co_await Seconds(float(targetIndex) * VolleyGap);
    if (Object* target = quarry.Get()) {
        Launch(*target);
        FireTowerAnimation();
    }
}

void ArcherTower::Settings::Fields(Archive& a) { a("launchers", launchers); }

ArcherTower::ArcherTower(const Settings& settings) {
    // There is at least one launcher whatever the settings say, as ReturnActiveLauncher indexes
    // the list without a check.
    for (int index = 0; index < Max(settings.launchers, 1); ++index) {
        Object& mount = object.AddChild("Launcher");
        mount.SetActive(index == 0);
        launchers.emplace_back(mount.Add<ProjectileLauncher>(tower, turret))->targetIndex = index;
    }
    tower.TowerUpgrade->OnUpgrade.Add(*this, &ArcherTower::UpgradeLaunchers);
}

void ArcherTower::UpgradeLaunchers(int index) {
    // With 3 launchers, an index of 5 gives 2, the last. Earlier launchers are left switched on,
    // so that they stay in the volley.
    currentBalistaIndex = Min(index, Count(launchers) - 1);
    ReturnActiveLauncher().object.SetActive(true);
}

} // namespace orsk
