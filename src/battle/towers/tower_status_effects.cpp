/*
 * Decides which status effects a tower's hit leaves on an enemy, and shows through its shots and
 * rings which of them are as good as certain. `HitStatusOf` ties a kind to its effect, shot and
 * present chance, and both the choice of the shot and the rolls on a hit go through it in the same
 * order. Mark has a path of its own, with a strength taken from the tower's stats. Chances are
 * read anew at each hit, whereas the rings change only when `UpdateVisuals` rebuilds them.
 */
#include "battle/towers/tower_status_effects.h"

#include "battle/enemies/status/status_effect_handler.h"
#include "battle/towers/tower.h"
#include "engine/data/archive.h"
#include "engine/effects/ground_mark.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"

namespace orsk {
namespace {

// The bound itself is not enough: a chance of 0.95 changes the shot, 0.9 does not.
constexpr float AllButCertain = 0.9f;
constexpr float DefaultMarkStrength = 0.25f;

constexpr float InnermostRing = 2.7f;
constexpr float RingSpacing = 0.4f;

} // namespace

const Template* TowerStatusEffects::GetProjectileForStatusEffect() const {
    for (const StatusEffectType type : HitStatuses) {
        // A likely effect without a shot of its own does not end the search, so a later kind may
        // still give the shot.
        if (const HitStatus status = HitStatusOf(type); status.chance > AllButCertain && status.shot) {
            return status.shot;
        }
    }
    return defaultProjectilePrefab;
}

TowerStatusEffects::HitStatus TowerStatusEffects::HitStatusOf(StatusEffectType type) const {
    switch (type) {
    case StatusEffectType::Electric: return {electricStatusSO, electricProjectilePrefab, electricApplyChance};
    case StatusEffectType::Burn: return {burnStatusSO, burnProjectilePrefab, burnApplyChance};
    case StatusEffectType::Freeze: return {freezeStatusSO, freezeProjectilePrefab, freezeApplyChance};
    case StatusEffectType::Weak: return {weakStatusSO, weakProjectilePrefab, weakApplyChance};
    default: return {};
    }
}

void TowerStatusEffects::Fields(Archive& a) {
    a("defaultProjectilePrefab", defaultProjectilePrefab);
    a("electricStatusSO", electricStatusSO)("electricProjectilePrefab", electricProjectilePrefab);
    a("burnStatusSO", burnStatusSO)("burnProjectilePrefab", burnProjectilePrefab);
    a("weakStatusSO", weakStatusSO)("weakProjectilePrefab", weakProjectilePrefab);
    a("freezeStatusSO", freezeStatusSO)("freezeProjectilePrefab", freezeProjectilePrefab);
    a("markStatusSO", markStatusSO);
    a("electricApplyChance", electricApplyChance)("burnApplyChance", burnApplyChance);
    a("weakApplyChance", weakApplyChance)("freezeApplyChance", freezeApplyChance)("markApplyChance", markApplyChance);
}

bool TowerStatusEffectController::TryMark(const Object& enemy, float sourceDamage) {
    // Null stands for each reason not to mark: no effect set, a chance of 0, or an enemy without a
    // handler.
    StatusEffectHandler* effects = markStatusSO && markApplyChance > 0 ? enemy.Get<StatusEffectHandler>() : nullptr;
    if (!effects || effects->HasEffect(StatusEffectType::Mark) || !Random().Chance(markApplyChance)) {
        return false;
    }
    // Works on this tower's own copy, so the shared effect stays as authored. The copy comes first
    // and cannot undo the values set next.
    static_cast<StatusEffectSO&>(mark) = *markStatusSO;
    mark.effectType = StatusEffectType::Mark;
    mark.damageTakenMultiplier = Get<Tower>()->GetEffectiveStat(StatType::MarkDamageMultiplier, DefaultMarkStrength);
    Log::Trace("[Projectile] Mark multiplier from stats: {0}", mark.damageTakenMultiplier);
    effects->ApplyEffect(mark, sourceDamage);
    return true;
}

bool TowerStatusEffectController::TryApply(StatusEffectType type, const Object& enemy, float sourceDamage,
                                           Odds odds) const {
    const HitStatus status = HitStatusOf(type);
    StatusEffectHandler* effects = status.effect && status.chance > 0 ? enemy.Get<StatusEffectHandler>() : nullptr;
    // `AnyIsCertain` skips the roll alone: a chance of 0.2 then applies without luck, but a chance
    // of 0 still never does, and an enemy with all its stacks is still passed over.
    if (!effects || effects->HasEffect(type, true) || (odds == Odds::Rolled && !Random().Chance(status.chance))) {
        return false;
    }
    effects->ApplyEffect(*status.effect, sourceDamage);
    return true;
}

StatusEffectType TowerStatusEffectController::ApplyOnHit(const Object& enemy, float sourceDamage) const {
    StatusEffectType first = StatusEffectType::None;
    for (const StatusEffectType type : HitStatuses) {
        // `TryApply` has to stand first in the condition. The other way round, the kinds after the
        // first success would never get their roll.
        if (TryApply(type, enemy, sourceDamage) && first == StatusEffectType::None) {
            first = type;
        }
    }
    return first;
}

void TowerStatusEffectVisualizer::UpdateVisuals() {
    // Empties the list before any new ring is added, so that `RingCount` starts from 0 again.
    for (Object* ring : std::exchange(effectCircles, {})) {
        ring->Destroy();
    }
    const TowerStatusEffects& effects = *Get<TowerStatusEffectController>();
    AddRing(effects.electricStatusSO, effects.electricApplyChance);
    AddRing(effects.burnStatusSO, effects.burnApplyChance);
    AddRing(effects.weakStatusSO, effects.weakApplyChance);
}

void TowerStatusEffectVisualizer::AddRing(const StatusEffectSO* effect, float chance) {
    if (effect && Approximately(chance, 1)) {
        Object& ring = object.AddChild("StatusRing", {0, 0.1f, 0});
        // The count does not yet include this ring, so the radii run 2.7, 3.1, 3.5. A kind without
        // a ring leaves no gap.
        ring.Add<GroundMark>(InnermostRing + RingSpacing * float(RingCount()), effect->barColor).glow = 0.3f;
        effectCircles.emplace_back(ring);
    }
}

} // namespace orsk
