/*
 * Multiplies the damage of each tower in range of the caster, and schedules the matching division
 * on that tower's own stats.
 */
#include "battle/perks/siege_amplifier.h"

#include "battle/abilities/feedback.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_buffs.h"
#include "engine/data/archive.h"
#include "engine/physics/queries.h"

namespace orsk {

void SiegeAmplifierPassive::ExecuteAbility(Object& caster) {
    const float factor = 1 + damageBoostPercent;
    for (const Tower& tower : Overlap<Tower>(caster.Position(), range, Layer::Tower)) {
        TowerCombatStats& stats = *tower.combatStats;
        stats.damageMultiplier *= factor;
        // Dividing, instead of restoring a saved value, lets casts overlap: at 0.2 the multiplier
        // goes 1, 1.2, 1.44, then 1.2 and 1.
        stats.After(buffDuration, [&stats, factor] { stats.damageMultiplier /= factor; });
        if (feedbackOnSource) {
            feedbackOnSource->PlayFeedback(tower.object);
        }
    }
}

void SiegeAmplifierPassive::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("damageBoostPercent", damageBoostPercent)("buffDuration", buffDuration)("range", range);
    a("feedbackOnSource", feedbackOnSource);
}

} // namespace orsk
