/*
 * Carries out the casts on castles, towers and enemies. An aimed spell is given its place or tower
 * first and keeps it as a member, which `ExecuteAbility` then reads, so the next aim overwrites
 * the last. Strengths are looked up at the cast, with the content's field passed along, and
 * `GetInitializationStats` lists stats under the same keys. What lasts is left to zones and tower
 * buffs; only the meteor waits by itself, in a routine on the shared runner.
 */
#include "battle/abilities/spells.h"

#include "battle/abilities/fields.h"
#include "battle/castle/castle_health.h"
#include "battle/hazards/enemy_areas.h"
#include "battle/level/level_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_buffs.h"
#include "core/lifetime/coroutine_runner.h"
#include "engine/data/archive.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"

namespace orsk {
namespace {

// A constant and not a field, so content cannot change it.
constexpr float SlowZoneCooldown = 30;

/// The effect stays on the tower for as long as the buff, and goes with it if it is sold.
void BuffTower(Tower& tower, TowerBuffType type, float amount, float duration, const Template* effect) {
    tower.BuffHandler->ApplyBuff(type, amount, duration);
    // The effect gets the same duration as the buff, since neither ends the other.
    if (Object* shown = ShowEffect(effect, tower.Position(), &tower.object)) {
        SetLifetime(*shown, duration);
    }
}

} // namespace

StatMap CastleRepairSO::GetInitializationStats() const {
    return {{StatType::Cooldown, cooldown}, {StatType::Health, healthAmount}};
}

void CastleRepairSO::ExecuteAbility(Object& /*anchor*/) {
    const float amount = GetEffectiveStat(StatType::Health, healthAmount);
    for (CastleHealthComponent* castle : LevelManager::Instance()->CastleHealthComponents()) {
        ShowEffect(healthBoostEffectAreaPrefab, castle->Position());
        ShowEffect(healthBoostedTowerVFXPrefab, castle->Position());
        castle->SetHealth(amount);
    }
}

void CastleRepairSO::Fields(Archive& a) {
    SpellStrategySO::Fields(a);
    a("cooldown", cooldown)("healthAmount", healthAmount)("healthBoostedTowerVFXPrefab", healthBoostedTowerVFXPrefab);
    a("healthBoostEffectAreaPrefab", healthBoostEffectAreaPrefab);
}

StatMap DamageBoostSO::GetInitializationStats() const {
    return {
        {StatType::Cooldown, cooldown}, {StatType::DamageMultiplier, damageMultiplier}, {StatType::Duration, duration}};
}

// Has to come before `ExecuteAbility`, which does nothing without a tower. The tower stays set
// after the cast, until the next one replaces it.
void DamageBoostSO::SetTargetTower(Tower& tower) { targetTower = tower; }

void DamageBoostSO::ExecuteAbility(Object& /*anchor*/) {
    if (targetTower) {
        // The buff takes an amount of damage and not a factor. A multiplier of 1.5 is a gain of
        // 0.5, so a tower with 40 damage is given 20.
        const float gain = GetEffectiveStat(StatType::DamageMultiplier, damageMultiplier) - 1;
        BuffTower(*targetTower, TowerBuffType::Damage, gain * targetTower->Stats.Damage,
                  GetEffectiveStat(StatType::Duration, duration), vfxPrefab);
    }
}

void DamageBoostSO::Fields(Archive& a) {
    SpellStrategySO::Fields(a);
    a("cooldown", cooldown)("damageMultiplier", damageMultiplier)("duration", duration)("vfxPrefab", vfxPrefab);
}

void SpellDamageZoneSO::ExecuteAbility(Object& /*anchor*/) {
    Object& zone = Instantiate(*damageAreaPrefab, position);
    // A template without this component still makes a zone that is shown for its time, but gets no
    // numbers from the spell.
    if (auto* area = zone.Get<EnemyDamageArea>()) {
        area->damageAmount = GetEffectiveStat(StatType::Damage, damage);
        // The AttackSpeed stat holds the seconds between hits here, so a lower value hurts more
        // often.
        area->timeInterval = GetEffectiveStat(StatType::AttackSpeed, interval);
    }
    SetLifetime(zone, GetEffectiveStat(StatType::Duration, duration));
}

void SpellDamageZoneSO::Fields(Archive& a) {
    SpellStrategySO::Fields(a);
    a.Require("damageAreaPrefab", damageAreaPrefab);
    a("radius", radius)("duration", duration)("damage", damage)("interval", interval);
}

StatMap SpellMeteorSO::GetInitializationStats() const {
    return {{StatType::Cooldown, cooldown}, {StatType::Damage, damage}, {StatType::AreaOfEffect, impactRadius}};
}

void SpellMeteorSO::ExecuteAbility(Object& anchor) {
    // The picture is taken to fit the content's impactRadius. With that at 3 and an equipped copy
    // that reaches 4.5, it is scaled by 1.5. `Check` keeps the divisor above 0.
    Instantiate(*meteorPrefab, position).SetLocalScale(AimRadius() / impactRadius);
    CoroutineRunner::Instance()->Run(Strike(anchor));
}

// Takes the anchor as a Ref, so that it can be tested after the wait. The place, the radius and
// the damage are all read at the impact and not at the cast.
Routine SpellMeteorSO::Strike(Ref<Object> anchor) const {
    co_await Seconds(delayBeforeImpact);
    // The anchor goes with its level, and the runner does not.
    if (!anchor) {
        co_return;
    }
    const float radius = AimRadius();
    if (Object* blast = ShowEffect(explosionVFX, position)) {
        blast->SetLocalScale(radius / impactRadius);
    }
    HitEnemiesWithin(position, radius, GetEffectiveStat(StatType::Damage, damage));
}

void SpellMeteorSO::Fields(Archive& a) {
    SpellStrategySO::Fields(a);
    // The cast dereferences the meteor template, so it is required. The explosion may be left out,
    // as the result of `ShowEffect` is tested before use.
    a.Require("meteorPrefab", meteorPrefab)("explosionVFX", explosionVFX)("damage", damage)("cooldown", cooldown);
    a("impactRadius", impactRadius)("delayBeforeImpact", delayBeforeImpact)("spawnHeight", spawnHeight);
}

void SpellMeteorSO::Check(Problems& problems) const {
    SpellStrategySO::Check(problems);
    problems.Require(impactRadius > 0, "needs an impactRadius");
    // `Strike` reads the place after its wait. With a cooldown of 30 and a delay of 1.5 the first
    // impact is long over before the place can change.
    problems.Require(cooldown > delayBeforeImpact, "a second cast would move the first one's impact");
}

void SpellSpeedBoostSO::ExecuteAbility(Object& /*anchor*/) {
    const float seconds = GetEffectiveStat(StatType::Duration, duration);
    const float factor = GetEffectiveStat(StatType::AttackSpeed, fireRateMultiplier);
    ShowEffect(speedBoostEffectAreaPrefab, position);
    for (Tower& tower : Overlap<Tower>(position, AimRadius(), Layer::Tower)) {
        // A factor of 0.5 on a tower that attacks every 2 seconds passes 1. The whole product goes
        // in here, without the 1 that the damage boost takes off its multiplier.
        BuffTower(tower, TowerBuffType::FireRate, factor * tower.Stats.FireRate, seconds, speedBoostedTowerVFXPrefab);
    }
}

void SpellSpeedBoostSO::Fields(Archive& a) {
    SpellStrategySO::Fields(a);
    a("speedBoostEffectAreaPrefab", speedBoostEffectAreaPrefab);
    a("speedBoostedTowerVFXPrefab", speedBoostedTowerVFXPrefab);
    a("fireRateMultiplier", fireRateMultiplier)("duration", duration)("radius", radius);
}

StatMap SpellSlowZoneSO::GetInitializationStats() const {
    return {{StatType::Cooldown, SlowZoneCooldown}, {StatType::SlowRatio, slowAmount}};
}

void SpellSlowZoneSO::ExecuteAbility(Object& /*anchor*/) {
    // Radius, slow and duration go into one call, so nothing has to be set on the zone afterwards.
    SlowZoneArea::Place(*slowZonePrefab, position, AimRadius(), GetEffectiveStat(StatType::SlowRatio, slowAmount),
                        GetEffectiveStat(StatType::Duration, duration));
}

void SpellSlowZoneSO::Fields(Archive& a) {
    SpellStrategySO::Fields(a);
    a.Require("slowZonePrefab", slowZonePrefab)("slowAmount", slowAmount)("duration", duration)("radius", radius);
}

} // namespace orsk
