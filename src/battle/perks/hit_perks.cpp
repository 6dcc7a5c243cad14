/*
 * Answers the hero's `OnTakeDamage` event with timed buffs, orbs or a log line.
 * `HitBuffPerk::Begin` holds the shared flow: unless the perk is resting, it asks `Triggers`, lets
 * `Apply` fill a new buff and starts the rest. The derived perks supply the condition, the effect
 * and the length of the rest. `RagnaroksHerald` listens by itself, since it summons orbs and has
 * no rest.
 */
#include "battle/perks/hit_perks.h"

#include "battle/abilities/feedback.h"
#include "battle/abilities/summons.h"
#include "core/definitions/ability_strategy.h"
#include "engine/data/archive.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"

namespace orsk {
namespace {

// A chance of 1 or more is left out of the text, as every hit then triggers.
std::string WhenHit(float chance) { return chance >= 1 ? "When hit:" : Format("When hit, {0:0.#%} chance:", chance); }

} // namespace

void HitBuffPerk::Begin() {
    resting = {};
    On(Hero().OnTakeDamage, [this] {
        // The order matters: while the perk rests, `Triggers` is not called, so no chance is
        // rolled and `ElderWrath` does not take note of the health.
        if (!resting && Triggers()) {
            Apply(Buff(buffDuration));
            // The delayed call does nothing; its pending handle is what marks the rest. `Max`
            // keeps a perk from starting a second buff over its first: `LastStandRagePassive` asks
            // for 0s but rests for the 5s of its buff.
            resting = Runner().After(Max(RestSeconds(), buffDuration), [] {});
            Log::Trace("{0} passive started", AssetName());
        }
    });
}

void HitBuffPerk::Fields(Archive& a) {
    Perk::Fields(a);
    a("buffDuration", buffDuration);
}

bool BlazingArmorPassive::Triggers() { return Random().Value() <= procChance; }

void BlazingArmorPassive::Apply(TimedBuff& buff) const {
    buff.Scale(&BaseHero::defenseMultiplier, 1 + defenseBoostPercent).Play(feedbackOnSource);
}

std::string BlazingArmorPassive::GetDescription() const {
    return Format("{0} +{1:0.#%} defence for {2}s. Once in {3}s.", WhenHit(procChance), defenseBoostPercent,
                  buffDuration, cooldown);
}

void BlazingArmorPassive::Fields(Archive& a) {
    HitBuffPerk::Fields(a);
    a("procChance", procChance)("cooldown", cooldown)("defenseBoostPercent", defenseBoostPercent);
    a("feedbackOnSource", feedbackOnSource);
}

bool ShieldWallSurgePassive::Triggers() { return Random().Value() <= procChance; }

// With a defence multiplier of 2 and a boost of 0.25 the factor is 1 + 0.25 / 2 = 1.125, which
// gives 2.25, just 0.25 more. The factor is worked out once, as the buff starts.
void ShieldWallSurgePassive::Apply(TimedBuff& buff) const {
    // The sum is made a factor, so that it and the other factors on the defence can end in any order.
    buff.Scale(&BaseHero::defenseMultiplier, 1 + armorBoostPercent / Hero().defenseMultiplier).Play(feedbackOnBuff);
}

std::string ShieldWallSurgePassive::GetDescription() const {
    return Format("{0} +{1:0.#%} defence for {2}s. Once in {3}s.", WhenHit(procChance), armorBoostPercent, buffDuration,
                  cooldown);
}

void ShieldWallSurgePassive::Fields(Archive& a) {
    HitBuffPerk::Fields(a);
    a("procChance", procChance)("cooldown", cooldown)("armorBoostPercent", armorBoostPercent);
    a("feedbackOnBuff", feedbackOnBuff);
}

bool RumblingHeartPassive::Triggers() { return Random().Value() < triggerChance; }

void RumblingHeartPassive::Apply(TimedBuff& buff) const {
    buff.Scale(&BaseHero::AttackMultiplier, 1 + buffMultiplier).Play(sfxFeedback).Play(vfxFeedback);
}

// Shows `RestSeconds()` rather than `cooldown`, because the rest counts from the start of the
// buff: 3 + 8 = 11s.
std::string RumblingHeartPassive::GetDescription() const {
    return Format("{0} +{1:0.#%} damage for {2}s. Once in {3}s.", WhenHit(triggerChance), buffMultiplier, buffDuration,
                  RestSeconds());
}

void RumblingHeartPassive::Fields(Archive& a) {
    HitBuffPerk::Fields(a);
    a("triggerChance", triggerChance)("buffMultiplier", buffMultiplier)("cooldown", cooldown);
    a("sfxFeedback", sfxFeedback)("vfxFeedback", vfxFeedback);
}

// The remembered health goes back to full before the base class starts listening. Hits that leave
// 0.5 and then 0.28 trigger on the second, as it crosses 0.3. After a rest, a hit must first leave
// the health above the threshold before another can count as a fall.
void ElderWrath::Begin() {
    health = {};
    HitBuffPerk::Begin();
}

void ElderWrath::Apply(TimedBuff& buff) const {
    buff.Scale(&BaseHero::AttackMultiplier, 1 + attackBuffMultiplier).Play(feedbackOnBuff);
}

std::string ElderWrath::GetDescription() const {
    return Format("On falling to {0:0.#%} health: +{1:0.#%} damage for {2}s. Once in {3}s.", healthThreshold,
                  attackBuffMultiplier, buffDuration, RestSeconds());
}

void ElderWrath::Fields(Archive& a) {
    HitBuffPerk::Fields(a);
    a("healthThreshold", healthThreshold)("attackBuffMultiplier", attackBuffMultiplier);
    a("abilityCooldown", abilityCooldown)("feedbackOnBuff", feedbackOnBuff);
}

// Needs no crossing: while the health stays low, the first hit after each buff starts the next
// one.
void LastStandRagePassive::Apply(TimedBuff& buff) const {
    buff.Scale(&BaseHero::AttackMultiplier, 1 + attackBoostPercent).Play(feedbackOnBuff);
}

std::string LastStandRagePassive::GetDescription() const {
    return Format("When hit at {0:0.#%} health or less: +{1:0.#%} damage for {2}s.", hpThresholdPercent,
                  attackBoostPercent, buffDuration);
}

void LastStandRagePassive::Fields(Archive& a) {
    HitBuffPerk::Fields(a);
    a("hpThresholdPercent", hpThresholdPercent)("attackBoostPercent", attackBoostPercent);
    a("feedbackOnBuff", feedbackOnBuff);
}

void RagnaroksHerald::Begin() {
    health = {};
    hasTriggered = false;
    On(Hero().OnTakeDamage, [this] {
        // `FellTo` stands first so that it records the health at every hit, even after the orbs
        // have been used up. Healing is noticed only at the next hit: from 0.2, healed to 0.6 and
        // hit down to 0.24, is no new fall.
        if (health.FellTo(healthThreshold, HealthFraction()) && !hasTriggered) {
            // With `oneShot` off this stays false, and each new fall summons orbs again.
            hasTriggered = oneShot;
            SummonOrbs();
        }
    });
}

void RagnaroksHerald::SummonOrbs() const {
    // This buff changes no stat. It ties the feedback to the time the orbs last.
    Buff(orbDuration).Play(feedbackOnSpawn);
    for (int i = 0; i < orbCount; ++i) {
        // Spreads the orbs evenly: three of them stand at 0, 120 and 240 degrees. With no orbs the
        // loop is skipped, and so is the division.
        const Vec3 offset = Quat::Euler(0, 360.f * float(i) / float(orbCount), 0) * Vec3::Forward * orbitRadius;
        if (auto* orb = Summon(*fireOrbPrefab, Hero().Position() + offset, orbDuration).Get<FireOrbController>()) {
            // The damage is fixed at the summoning: a hero with 20 gives orbs of 10 at 0.5,
            // whatever buffs come or go later.
            orb->Initialize(Hero().object, Hero().damage * orbDamagePercent, orbDuration, orbitSpeed);
        }
    }
}

std::string RagnaroksHerald::GetDescription() const {
    return Format(
        "On falling to {0:0.#%} health: {1} fire orbs circle for {2}s, and burn for {3:0.#%} damage a second.{4}",
        healthThreshold, orbCount, orbDuration, orbDamagePercent, oneShot ? " Once a battle." : "");
}

void RagnaroksHerald::Fields(Archive& a) {
    Perk::Fields(a);
    a("healthThreshold", healthThreshold)("oneShot", oneShot)("orbCount", orbCount)("orbitRadius", orbitRadius);
    a("orbitSpeed", orbitSpeed)("orbDuration", orbDuration)("orbDamagePercent", orbDamagePercent);
    a.Require("fireOrbPrefab", fireOrbPrefab)("feedbackOnSpawn", feedbackOnSpawn);
    a("orbPenetrationPercent", orbPenetrationPercent);
}

void TestOnDamagePassiveSO::Begin() {
    // This handler takes the amount, which `On` passes along because the handler accepts it.
    On(Hero().OnTakeDamage, [this](float amount) { Log::Trace("{0} executed with damage: {1}", abilityName, amount); });
}

void TestOnDamagePassiveSO::Fields(Archive& a) {
    Perk::Fields(a);
    a("abilityName", abilityName);
}

void OnTakeDamagePassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("ability", ability);
}

} // namespace orsk
