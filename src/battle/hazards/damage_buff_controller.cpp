/*
 * Arms one damage buff and spends it on the next tower passed to TryApplyBuff. Arming again
 * overwrites a buff that is still waiting.
 */
#include "battle/hazards/damage_buff_controller.h"

#include "battle/towers/tower.h"
#include "battle/towers/tower_buffs.h"
#include "engine/scene/template.h"

namespace orsk {

void DamageBuffController::EnableDamageBuffMode(float multiplier, float duration) {
    pendingMultiplier = multiplier;
    pendingDuration = duration;
    isActive = true;
    Log::Info("Buff mode active: {0}x damage for {1} seconds.", multiplier, duration);
}

void DamageBuffController::TryApplyBuff(Tower* tower) {
    if (!isActive || !tower) {
        return;
    }
    // The give-back belongs to the tower, which the player may pull down first.
    TowerCombatStats& stats = *tower->combatStats;
    // Reads the old multiplier before the line below changes it; captured any later, the timer
    // would write the buffed value back.
    stats.After(pendingDuration,
                [&stats, before = stats.GetDamageMultiplier()] { stats.ModifyDamageMultiplier(before); });
    stats.ModifyDamageMultiplier(pendingMultiplier);
    if (buffEffect) {
        Instantiate(*buffEffect, tower->Position());
    }
    isActive = false;
}

} // namespace orsk
