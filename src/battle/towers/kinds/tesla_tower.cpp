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
    for (int index = 0; index < settings.lasers; ++index) {
        laserScripts.emplace_back(AddLaser(*settings.laser, *turret.muzzle))->object.SetActive(false);
    }
}

void MultiTargetBeamLauncher::ActivateBeams() {
    if (IsActive()) {
        Log::Warning("[MultiTargetBeamLauncher] Beams already active! Skipping activation. Current targets: {0}",
                     Count(currentTargets));
        return;
    }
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
    if (IsActive() && damageTickCounter <= 0 && Time::Delta() > 0) {
        damageTickCounter = CalculateDamageTickRate();
        DealDamageToAllTargets();
    }
}

void MultiTargetBeamLauncher::RefreshTargets() {
    const int multiShot = TruncateToInt(tower.GetEffectiveStat(StatType::MultiShot, 0));
    FindNearestEnemies(multiShot > 0 ? multiShot : settings.maxTargets);
    Relink();
}

void MultiTargetBeamLauncher::FindNearestEnemies(int count) {
    const TowerTargetingComponent& targeting = *tower.Targeting;
    const auto distance = [center = targeting.Center()](const Object* enemy) {
        return SqrDistance(center, enemy->Position());
    };
    currentTargets.clear();
    for (const Collider& found :
         Overlap(targeting.Center(), tower.Stats.Range, tower.Stats.EnemyMask, MostCandidates)) {
        if (targeting.CanHit(&found.object)) {
            const auto place = std::ranges::upper_bound(currentTargets, distance(&found.object), {}, distance);
            currentTargets.emplace(place, found.object);
        }
    }
    currentTargets.resize(Min(Count(currentTargets), count));
}

void MultiTargetBeamLauncher::Relink() {
    const auto laserOn = [this](const Object* enemy) -> LaserScript* {
        const auto found =
            std::ranges::find_if(laserScripts, [&](LaserScript* laser) { return laser->endPoint == enemy; });
        return found == laserScripts.end() ? nullptr : found->Get();
    };
    for (LaserScript* laser : laserScripts) {
        const auto isItsEnd = [&](const Object* enemy) { return enemy == laser->endPoint; };
        if (laser->object.IsActiveSelf() && std::ranges::none_of(currentTargets, isItsEnd)) {
            laser->endPoint = nullptr;
            laser->object.SetActive(false);
        }
    }
    for (Object* enemy : currentTargets) {
        LaserScript* laser = laserOn(enemy);
        if (laser = laser ? laser : laserOn(nullptr); laser) {
            laser->endPoint = enemy;
            laser->EnableLaser();
            laser->UpdateLaser();
        }
    }
}

float MultiTargetBeamLauncher::CalculateDamageTickRate() const {
    const float fireRate = settings.useFireRateForTickRate ? tower.GetEffectiveStat(StatType::FireRate, 0) : 0;
    return fireRate > 0 ? Clamp(fireRate, ShortestTick, LongestTick) : settings.baseDamageTickRate;
}

float MultiTargetBeamLauncher::GetDefinitionFireRate() const {
    return tower.definition->GetInitializationStats().ValueOr(StatType::FireRate);
}

void MultiTargetBeamLauncher::DealDamageToAllTargets() {
    const float damage = tower.combatStats->GetEffectiveDamage();
    turret.Kick();
    // By index: a kill can end the level, which switches the beams off.
    for (int index = 0; index < Count(currentTargets); ++index) {
        if (const Object* enemy = currentTargets[index]; tower.Targeting->CanHit(enemy)) {
            enemy->Get<IDamagable>()->TakeDamage(damage, settings.damageType);
        }
    }
}

} // namespace orsk
