/*
 * Holds hero perks that act on a combo, over time or after a cast. Begin hooks a perk to the
 * hero's events or switches its effect on, and Fields reads its tuning after the base perk's own.
 * Damage is mostly a share of the hero's current damage, so it is worked out when the effect fires
 * rather than when the perk begins.
 */
#include "battle/perks/attack_perks.h"

#include "battle/abilities/feedback.h"
#include "battle/abilities/props.h"
#include "battle/abilities/summons.h"
#include "battle/enemies/damagable_sensor.h"
#include "battle/heroes/hero_effects.h"
#include "engine/data/archive.h"
#include "engine/physics/queries.h"

namespace orsk {

void ShockwaveResonancePassive::Begin() {
    On(Hero().Get<ComboSystem>()->OnComboComplete, [this] { Strike(); });
}

void ShockwaveResonancePassive::Strike() const {
    // Taken once, so every target of a wave gets the same hit: 40 damage with a multiplier of 0.5
    // deals 20.
    const float hit = Hero().damage * damageMultiplier;
    Play(feedbackOnSource, Hero().object);
    for (IDamagable& target :
         Overlap<IDamagable>(Hero().Position(), aoeRadius, Hero().damagableSensor->TargetLayers())) {
        // A target without a body gets no effect but is still hurt.
        if (Object* body = target.DamagableTransform()) {
            Play(VFXfeedbackOnCombo, *body);
        }
        target.TakeDamage(hit, DamageType::Regular);
    }
}

std::string ShockwaveResonancePassive::GetDescription() const {
    return Format("Every {0}th shot sends out a wave that deals {1:0.#%} damage to all enemies close by.",
                  ComboSystem::UsualThreshold, damageMultiplier);
}

void ShockwaveResonancePassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("damageMultiplier", damageMultiplier)("aoeRadius", aoeRadius);
    a("VFXfeedbackOnCombo", VFXfeedbackOnCombo)("feedbackOnSource", feedbackOnSource);
}

void TrailPerk::Begin() {
    Spawner().Active();
    // Tied to the perk's end, without which the trail would go on after the perk is gone.
    OnEnd().Add(Spawner(), &TrailSpawner::Deactive);
}

std::string TrailPerk::GetDescription() const {
    // Damage is stored per tick, so it is divided by the interval: 5 every 0.5 seconds reads as 10
    // a second. The interval must not be zero.
    return Format("Leaves patches of {0} that deal {1:0.#} damage a second for {2}s.", element,
                  patch->damageAmount / patch->tickInterval, patch->lifetime);
}

void TrailPerk::Fields(Archive& a) {
    Perk::Fields(a);
    a.Require("patch", patch)("trailBuffDuration", trailBuffDuration);
}

void PyroflameCompanionPassive::OnAbilityCastEnd() const {
    if (!IsRegistered()) {
        return;
    }
    const Object& companion = Summon(useGolem ? *fireGolemPrefab : *fireImpPrefab, Hero().Position(), spawnDuration);
    // The golem skips this, as only the imp is given a shot. The imp's damage is fixed at the
    // cast: 0.3 of a hero's 50 is 15, even if the hero grows stronger while it lasts.
    if (auto* shooter = useGolem ? nullptr : companion.Get<ShooterController>()) {
        shooter->Initialize(fireballInterval, damagePercent * Hero().damage, spawnDuration);
    }
}

std::string PyroflameCompanionPassive::GetDescription() const {
    return useGolem ? Format("Summons a golem for {0}s.", spawnDuration)
                    : Format("Summons an imp for {0}s, which hurls fire for {1:0.#%} damage every {2}s.", spawnDuration,
                             damagePercent, fireballInterval);
}

void PyroflameCompanionPassive::Fields(Archive& a) {
    Perk::Fields(a);
    // Both prefabs are required whichever one useGolem picks, since the cast dereferences its
    // choice directly.
    a.Require("fireImpPrefab", fireImpPrefab).Require("fireGolemPrefab", fireGolemPrefab)("useGolem", useGolem);
    a("spawnDuration", spawnDuration)("fireballInterval", fireballInterval)("damagePercent", damagePercent);
}

void DecaybindRootsPassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("bonusDamagePercent", bonusDamagePercent)("poisonedEnemyLayer", poisonedEnemyLayer);
}

void BulwarkBanePassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("bonusPercent", bonusPercent)("feedbackOnHit", feedbackOnHit);
}

} // namespace orsk
