/*
 * Loads and checks the authored rules of the status effects. Each derived kind reads the shared
 * fields through its base before its own.
 */
#include "battle/enemies/status/status_effect.h"

#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void StatusEffectSO::Fields(Archive& a) {
    a.Require("effectType", effectType)("maxStacks", maxStacks)("duration", duration)("icon", icon);
    a("burstDamageMultiplier", burstDamageMultiplier)("stunDuration", stunDuration)("barColor", barColor);
}

void StatusEffectSO::Check(Problems& problems) const {
    using enum StatusEffectType;
    // These kinds act only through a burst, while Mark and Weak work from their stacks. The
    // default of 3 `maxStacks` fails here, so such an asset must set its own.
    const bool needsBurst = effectType == Electric || effectType == Burn || effectType == Freeze;
    problems.Require(!needsBurst || maxStacks <= 2, "with more than 2 maxStacks it never bursts, and so does nothing");
}

void BurnStatusEffectSO::Fields(Archive& a) {
    StatusEffectSO::Fields(a);
    a("tickDamage", tickDamage)("tickInterval", tickInterval);
}

void BurnStatusEffectSO::Check(Problems& problems) const {
    StatusEffectSO::Check(problems);
    // The handler skips the ticks of a burn whose interval is 0 or less, so it would deal no
    // damage.
    problems.Require(tickInterval > 0, "tickInterval must be above 0");
}

void FreezeStatusEffectSO::Fields(Archive& a) {
    StatusEffectSO::Fields(a);
    a("slowMultiplier", slowMultiplier);
}

void MarkStatusEffectSO::Fields(Archive& a) {
    StatusEffectSO::Fields(a);
    // A share added on top: 0.25 means 1.25 times the damage.
    a("damageTakenMultiplier", damageTakenMultiplier);
}

void WeakStatusEffectSO::Fields(Archive& a) {
    StatusEffectSO::Fields(a);
    a("damageTakenMultiplier", damageTakenMultiplier);
}

} // namespace orsk
