/*
 * Carries out abilities that strike around a caster or at a point. The delayed explosion and the
 * damage field go on as routines of `CoroutineRunner`, holding their caster through a `Ref`; the
 * others do their work within `ExecuteAbility`. The lightning takes its damage and range from the
 * level's wrapper registry where there is one, and from the asset where there is not.
 */
#include "battle/abilities/area_abilities.h"

#include "battle/abilities/ability_wrappers.h"
#include "battle/abilities/fields.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
#include "core/lifetime/coroutine_runner.h"
#include "engine/data/archive.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"

namespace orsk {

void AreaExplosionSO::ExecuteAbility(Object& anchor) { CoroutineRunner::Instance()->Run(Explode(anchor)); }

// The `Ref` is taken by value because the routine outlives the call. After the wait it tells
// whether the caster still exists, which a plain reference could not.
Routine AreaExplosionSO::Explode(Ref<Object> anchor) const {
    HitEnemiesWithin(anchor->Position(), Range, damage);
    ShowEffect(areaVFXPrefab, anchor->Position());
    co_await Seconds(Delay);
    if (anchor) {
        HitEnemiesWithin(anchor->Position(), Range, damage);
    }
}

void AreaExplosionSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("damage", damage)("Range", Range)("Delay", Delay)("areaVFXPrefab", areaVFXPrefab);
}

void DamageFieldOnGroundSO::ExecuteAbility(Object& anchor) { CoroutineRunner::Instance()->Run(Burn(anchor)); }

Routine DamageFieldOnGroundSO::Burn(Ref<Object> anchor) const {
    if (Object* field = ShowEffect(areaVFXPrefab, anchor->Position(), anchor)) {
        SetLifetime(*field, Duration);
    }
    co_await Seconds(Delay);
    float elapsed = 0;
    // `elapsed` starts after the delay and grows by the step asked for. With a Duration of 1 and a
    // TimeInterval of 0.4 the hits fall at 0, 0.4 and 0.8, and at 1.2 the loop ends.
    while (anchor && elapsed < Duration) {
        HitEnemiesWithin(anchor->Position(), Range, damageAmount, layerMask);
        co_await Seconds(TimeInterval);
        elapsed += TimeInterval;
    }
}

void DamageFieldOnGroundSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("damageAmount", damageAmount)("Range", Range)("Delay", Delay)("TimeInterval", TimeInterval);
    a("Duration", Duration)("layerMask", layerMask)("areaVFXPrefab", areaVFXPrefab);
}

void DamageFieldOnGroundSO::Check(Problems& problems) const {
    problems.Require(TimeInterval > 0, "with no TimeInterval the field would never end");
}

// The wrapper adds its steps to the asset's own value: damage 10 after two upgrades gives 10 + 3 *
// 2 = 16.
float ElectricSO::GetDamage() const {
    AbilityWrapperRegistry* registry = AbilityWrapperRegistry::Instance();
    return registry ? registry->GetElectricWrapper(*this).GetDamage() : damage;
}

float ElectricSO::GetCurrentRange() const {
    AbilityWrapperRegistry* registry = AbilityWrapperRegistry::Instance();
    return registry ? registry->GetElectricWrapper(*this).GetRange() : range;
}

// Raises one side only. The wrapper computes from the asset's fields, so raising both would count
// an upgrade twice.
void ElectricSO::UpgradeSkill() {
    if (AbilityWrapperRegistry* registry = AbilityWrapperRegistry::Instance()) {
        registry->GetElectricWrapper(*this).Upgrade();
    } else {
        damage += ElectricWrapper::DamageStep;
        range += ElectricWrapper::RangeStep;
    }
}

// The anchor is ignored, so `SetPosition` must come before each cast. The search is for
// `IDamagable` rather than `EnemyMotor`, which lets `targetLayerMask` admit other things than
// enemies.
void ElectricSO::ExecuteAbility(Object& /*anchor*/) {
    ShowEffect(areaVFXPrefab, position);
    for (IDamagable& target : Overlap<IDamagable>(position, GetCurrentRange(), targetLayerMask)) {
        target.TakeDamage(GetDamage(), DamageType::Magic);
    }
}

void ElectricSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("damage", damage)("range", range)("targetLayerMask", targetLayerMask)("areaVFXPrefab", areaVFXPrefab);
    a("Cooldown", Cooldown);
}

void GroundSlamSO::ExecuteAbility(Object& anchor) {
    ShowEffect(areaVFX, anchor.Position());
    HitEnemiesWithin(anchor.Position(), range, damage);
}

void GroundSlamSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("damage", damage)("range", range)("areaVFX", areaVFX);
    a("requiredEnemyCount", requiredEnemyCount)("stunDuration", stunDuration);
}

void SlowExplosionSO::ExecuteAbility(Object& anchor) {
    // The zone is optional, the hit is not: without a template the ability still deals its damage.
    if (slowZonePrefab) {
        SlowZoneArea::Place(*slowZonePrefab, anchor.Position(), radius, slowAmount, duration);
    }
    HitEnemiesWithin(anchor.Position(), radius, DamageAmount);
}

void SlowExplosionSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("slowZonePrefab", slowZonePrefab)("slowAmount", slowAmount)("duration", duration)("radius", radius);
    a("DamageAmount", DamageAmount);
}

void StunAreaSO::ExecuteAbility(Object& anchor) {
    ShowEffect(stunObjectPrefab, anchor.Position());
    // Looks for the stun component itself, so an enemy without one is passed over. No damage is
    // dealt.
    for (StunModifer& enemy : Overlap<StunModifer>(anchor.Position(), Radius, Layer::Enemy)) {
        enemy.ApplyStun(StunDuration);
    }
}

void StunAreaSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("stunObjectPrefab", stunObjectPrefab)("StunDuration", StunDuration)("Radius", Radius);
}

} // namespace orsk
