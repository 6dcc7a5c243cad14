/*
 * Answers the questions that decide whether a boss may cast: triggers give it a reason, and blocks
 * forbid it. Triggers keep no state of their own; they read a `TriggerMemory` that the boss holds
 * and updates when that trigger makes it cast.
 */
#include "battle/enemies/bosses/boss_conditions.h"

#include "battle/enemies/bosses/boss_motor.h"
#include "engine/data/archive.h"
#include "engine/time/time.h"

namespace orsk {

bool DistanceToTargetTriggerCondition::ShouldTrigger(const BossMotor& boss, const TriggerMemory& /*memory*/) const {
    const Object* aim = boss.Target() ? boss.Target()->DamagableTransform() : nullptr;
    // No target, or one that cannot be aimed at, counts as out of range.
    return aim && Distance(boss.Position(), aim->Position()) <= distanceThreshold;
}

void DistanceToTargetTriggerCondition::Fields(Archive& a) { a("distanceThreshold", distanceThreshold); }

bool HealthPercentageTriggerSO::ShouldTrigger(const BossMotor& boss, const TriggerMemory& memory) const {
    // The limit itself counts: 500 health of 1000 is 50 per cent, which meets a threshold of 50.
    return !(triggerOnce && memory.hasTriggered) && boss.currentHealth / boss.MaxHealth * 100 <= threshold;
}

void HealthPercentageTriggerSO::Fields(Archive& a) { a("threshold", threshold)("triggerOnce", triggerOnce); }

bool TimerTriggerCondition::ShouldTrigger(const BossMotor& /*boss*/, const TriggerMemory& memory) const {
    // The memory starts at -999, so at time 0 the difference is 999 and an interval of 15 has
    // already passed.
    return Time::Now() - memory.lastTriggerTime >= triggerInterval;
}

void TimerTriggerCondition::Fields(Archive& a) { a("triggerInterval", triggerInterval); }

bool CastleProximityBlockCondition::ShouldBlock(const BossMotor& boss) const {
    // Searches by tag only while the list is empty or its first entry is null. Null entries
    // further on are skipped below.
    if (castles.empty() || !castles.front()) {
        const Snapshot<Object> found = FindTagged(castleTag);
        castles.assign(found.begin(), found.end());
    }
    return std::ranges::any_of(castles, [&](const Object* castle) {
        return castle && Distance(boss.Position(), castle->Position()) <= castleProximityDistance;
    });
}

void CastleProximityBlockCondition::Fields(Archive& a) {
    a("castleProximityDistance", castleProximityDistance)("castleTag", castleTag);
}

bool CombatStateBlockCondition::ShouldBlock(const BossMotor& boss) const {
    return boss.HasLivingTarget() ? blockWhileInCombat : blockWhileNotInCombat;
}

void CombatStateBlockCondition::Fields(Archive& a) {
    a("blockWhileInCombat", blockWhileInCombat)("blockWhileNotInCombat", blockWhileNotInCombat);
}

} // namespace orsk
