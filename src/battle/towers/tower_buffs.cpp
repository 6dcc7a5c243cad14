/*
 * Keeps temporary changes to a tower as records of their own and lays them over its stats on
 * request, rather than editing the stats in place. A change is stored first and the tower then
 * asked to work its stats out anew. Timed changes run as routines that take back their own part
 * after the wait. Raised status chances work differently: they are written straight into the
 * tower's status effects, with the old value kept for the way back.
 */
#include "battle/towers/tower_buffs.h"

#include "battle/towers/tower.h"
#include "battle/towers/tower_status_effects.h"
#include "engine/scene/template.h"

namespace orsk {
namespace {

constexpr float StunEffectHeight = 7;

// Leads to the live chance, so that callers can raise and restore it in place; null means that
// this type cannot be raised.
float* RaisableChance(TowerStatusEffects& effects, StatusEffectType type) {
    switch (type) {
    case StatusEffectType::Electric: return &effects.electricApplyChance;
    case StatusEffectType::Burn: return &effects.burnApplyChance;
    case StatusEffectType::Weak: return &effects.weakApplyChance;
    default: return nullptr;
    }
}

} // namespace

void TowerBuffHandler::ApplyBuff(TowerBuffType buffType, float buffAmount, float duration) {
    if (buffType == TowerBuffType::FireRate) {
        // Turns the wanted seconds into a factor: with 2 seconds now and 0.5 wanted it is 0.25,
        // and a base that later drops to 1.6 gives 0.4. A rate of 0 cannot be divided by, so the
        // factor 1 leaves it alone.
        buffAmount = tower->Stats.FireRate > 0 ? buffAmount / tower->Stats.FireRate : 1;
    }
    buffs.push_back({++buffsGiven, buffType, buffAmount});
    Run(EndBuff(buffs.back(), duration));
    Refresh(buffType);
    tower->NotifyBuffReceived();
}

Routine TowerBuffHandler::EndBuff(Buff buff, float duration) {
    co_await Seconds(duration);
    // Found by id, since two buffs may be equal in type and amount and each must end only itself.
    std::erase_if(buffs, [&](const Buff& running) { return running.id == buff.id; });
    Refresh(buff.type);
}

void TowerBuffHandler::Refresh(TowerBuffType changed) {
    changed == TowerBuffType::FireRate ? tower->RefreshStats() : tower->RecomputeStats();
}

void TowerBuffHandler::ApplyTo(TowerStats& stats) const {
    for (const Buff& buff : buffs) {
        switch (buff.type) {
        case TowerBuffType::FireRate: stats.FireRate *= buff.amount; break;
        case TowerBuffType::Damage: stats.Damage += buff.amount; break;
        case TowerBuffType::Range: stats.Range += buff.amount; break;
        case TowerBuffType::StatusEffect: break;
        }
    }
}

void TowerBuffHandler::ApplyStatusEffectChanceBuff(float buffAmount, StatusEffectType statusEffectType) {
    if (float* chance = RaisableChance(*tower->towerStatusEffectController, statusEffectType)) {
        raisedChances.push_back({statusEffectType, *chance});
        *chance += buffAmount;
        tower->NotifyBuffReceived();
    }
}

void TowerBuffHandler::RemoveStatusEffectChanceBuff() {
    // Undone from newest to oldest: a chance raised from 0.1 to 0.3 and then to 0.6 goes back to
    // 0.3 and ends at 0.1.
    for (; !raisedChances.empty(); raisedChances.pop_back()) {
        *RaisableChance(*tower->towerStatusEffectController, raisedChances.back().type) = raisedChances.back().before;
    }
    tower->NotifyBuffReceived();
}

void TowerStatModifier::SetRange(float newRange) {
    range = newRange;
    rangeFactor = 1;
    tower->RecomputeStats();
}

void TowerStatModifier::ModifyRange(float amount) {
    rangeFactor *= amount;
    tower->RecomputeStats();
}

void TowerStatModifier::ResetRange() {
    range.reset();
    rangeFactor = 1;
    tower->RecomputeStats();
}

void TowerStatModifier::SetFireRate(float newFireRate) {
    fireRate = newFireRate;
    tower->RefreshStats();
}

void TowerStatModifier::ResetFireRate() {
    fireRate.reset();
    tower->RefreshStats();
}

void TowerStatModifier::ApplyTo(TowerStats& stats) const {
    stats.Range = range.value_or(stats.Range) * rangeFactor;
    stats.FireRate = fireRate.value_or(stats.FireRate);
}

Routine TowerStunModifier::Stun(float duration) {
    // A count, not a flag: when stuns of 2 and 5 seconds start together, the end of the first
    // leaves 1 and the tower stays stunned.
    ++stuns;
    tower->RecomputeStats();
    if (stunEffectPrefab) {
        const Vec3 overhead = object.WorldPose().Apply(Vec3::Up * StunEffectHeight);
        Instantiate(*stunEffectPrefab, overhead, {}, &object).DestroyAfter(duration);
    }
    co_await Seconds(duration);
    --stuns;
    tower->RecomputeStats();
}

Routine TowerStunModifier::StunPeriodically(float duration, float timeInterval) {
    while (true) {
        // Runs as a routine of its own, so the interval is counted from start to start and not
        // from the end of the stun.
        ApplyStun(duration);
        co_await Seconds(timeInterval);
    }
}

} // namespace orsk
