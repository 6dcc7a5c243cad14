/*
 * Picks the nearest enemies anew every frame, shows lasers to them and hurts them all at a steady
 * beat. `ActivateBeams` makes the first pick; from then on `Update` repeats it, until a pick comes
 * back empty and the launcher goes idle. Being active means nothing more than having targets. The
 * lasers only display the picks: `Relink` fits them to the target list after every change, while
 * damage goes by the list itself.
 */
#include "battle/towers/kinds/tesla_tower.h"

#include "battle/towers/beams/laser.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_attack.h"
#include "battle/towers/tower_buffs.h"
#include "core/definitions/tower_definition.h"
#include "engine/data/archive.h"
#include "engine/physics/queries.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr int MostCandidates = 50;
constexpr float ShortestTick = 0.1f;
constexpr float LongestTick = 10;

} // namespace

void MultiTargetBeamLauncher::Settings::Fields(Archive& a) {
    a.Require("laser", laser)("lasers", lasers)("maxTargets", maxTargets)("damageType", damageType);
    a("useFireRateForTickRate", useFireRateForTickRate)("baseDamageTickRate", baseDamageTickRate);
}

MultiTargetBeamLauncher::MultiTargetBeamLauncher(const Settings& authored, Tower& owner, Turret& mount)
    : settings(authored), tower(owner), turret(mount) {
    // All lasers are made once, switched off, and reused. `links` gets the same length, because
    // the two vectors are matched by index everywhere.
    for (int index = 0; index < settings.lasers; ++index) {
        laserScripts.emplace_back(AddLaser(*settings.laser, *turret.muzzle))->object.SetActive(false);
    }
    links.resize(laserScripts.size());
}

void MultiTargetBeamLauncher::ActivateBeams() {
    if (IsActive()) {
        Log::Warning("[MultiTargetBeamLauncher] Beams already active! Skipping activation. Current targets: {0}",
                     Count(currentTargets));
        return;
    }
    // At zero the first hit comes with the next update that has time passing, not a full interval
    // later. If no enemy is in range the launcher stays idle, and the caller has to try again.
    damageTickCounter = 0;
    RefreshTargets();
}

void MultiTargetBeamLauncher::DeactivateBeams() {
    currentTargets.clear();
    Relink();
}

void MultiTargetBeamLauncher::Update() {
    if (!IsActive()) {
        return;
    }
    RefreshTargets();
    damageTickCounter -= Time::Delta();
    // Activity is asked again because the refresh may just have emptied the list. The check on the
    // delta keeps a stopped clock from dealing damage while the counter stands at zero.
    if (IsActive() && damageTickCounter <= 0 && Time::Delta() > 0) {
        damageTickCounter = CalculateDamageTickRate();
        DealDamageToAllTargets();
    }
}

void MultiTargetBeamLauncher::RefreshTargets() {
    // Fractions are dropped: 2.9 gives two targets, and 0.5 gives none, which falls back to
    // `maxTargets`.
    const int multiShot = TruncateToInt(tower.GetEffectiveStat(StatType::MultiShot, 0));
    FindNearestEnemies(multiShot > 0 ? multiShot : settings.maxTargets);
    Relink();
}

void MultiTargetBeamLauncher::FindNearestEnemies(int count) {
    const TowerTargetingComponent& targeting = *tower.Targeting;
    const Vec3 center = targeting.Center();
    for (const IDamagable& found :
         Overlap<IDamagable>(center, tower.Stats.Range, tower.Stats.EnemyMask, MostCandidates)) {
        if (Object* enemy = found.DamagableTransform(); targeting.CanHit(enemy)) {
            const Candidate candidate{SqrDistance(center, enemy->Position()), enemy};
            // Keeps the candidates sorted as they come in. Equal distances go behind those already
            // there, so the first found keeps its precedence.
            const auto place = std::ranges::upper_bound(candidates, candidate.sqrDistance, {}, &Candidate::sqrDistance);
            candidates.insert(place, candidate);
        }
    }
    currentTargets.clear();
    for (int index = 0; index < Min(Count(candidates), count); ++index) {
        currentTargets.emplace_back(*candidates[index].enemy);
    }
    candidates.clear();
}

// Works in two passes, first freeing lasers and then handing them out, so a new target can take
// one released in the same frame. An enemy that stays a target keeps its laser, and the beams do
// not swap about. With 8 lasers and 10 targets, the last two go without.
void MultiTargetBeamLauncher::Relink() {
    // A link holds an enemy's life: one that has ended lets its laser go, even if the body is back in play.
    // The laser linked to that enemy, or a free one for none; -1 when there is no such laser.
    const auto laserOn = [this](const Object* enemy) {
        const auto found = std::ranges::find_if(links, [&](const Quarry& link) { return link.Get() == enemy; });
        return found == links.end() ? -1 : static_cast<int>(found - links.begin());
    };
    for (std::size_t index = 0; index < links.size(); ++index) {
        const Object* enemy = links[index].Get();
        const auto isIt = [&](const Quarry& target) { return target.Get() == enemy; };
        // The empty link is tested first: ended lives all read as null, so comparing alone could
        // match it to another ended target and keep its laser on.
        if (LaserScript& laser = *laserScripts[index];
            laser.object.IsActiveSelf() && (!enemy || std::ranges::none_of(currentTargets, isIt))) {
            links[index] = {};
            laser.endPoint = nullptr;
            laser.object.SetActive(false);
        }
    }
    for (const Quarry& target : currentTargets) {
        Object* enemy = target.Get();
        if (!enemy) {
            continue;
        }
        int index = laserOn(enemy);
        // The first pass has cleared every link whose enemy is gone, so an empty one now means a
        // free laser.
        if (index < 0) {
            index = laserOn(nullptr);
        }
        if (index >= 0) {
            LaserScript& laser = *laserScripts[index];
            links[index] = target;
            laser.endPoint = enemy;
            laser.EnableLaser();
            laser.UpdateLaser();
        }
    }
}

// The result is the number of seconds between hits, so a smaller one hits faster. A positive stat
// is held between 0.1 and 10, so 0.05 becomes 0.1; the authored base rate is used as it is.
float MultiTargetBeamLauncher::CalculateDamageTickRate() const {
    const float fireRate = settings.useFireRateForTickRate ? tower.GetEffectiveStat(StatType::FireRate, 0) : 0;
    return fireRate > 0 ? Clamp(fireRate, ShortestTick, LongestTick) : settings.baseDamageTickRate;
}

float MultiTargetBeamLauncher::GetDefinitionFireRate() const {
    return tower.definition->GetInitializationStats().ValueOr(StatType::FireRate);
}

void MultiTargetBeamLauncher::DealDamageToAllTargets() {
    // Read once per beat and not divided, so each target takes the same amount however many there
    // are.
    const float damage = tower.combatStats->GetEffectiveDamage();
    turret.Kick();
    // By index: a kill can end the level, which switches the beams off.
    for (int index = 0; index < Count(currentTargets); ++index) {
        // Asked again for each enemy, since the targets were picked before this beat's first hits
        // landed.
        if (const Object* enemy = currentTargets[index].Get(); tower.Targeting->CanHit(enemy)) {
            enemy->Get<IDamagable>()->TakeDamage(damage, settings.damageType);
        }
    }
}

} // namespace orsk
