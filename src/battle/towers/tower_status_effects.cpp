#include "battle/towers/tower_status_effects.h"

#include "battle/enemies/status/status_effect_handler.h"
#include "battle/towers/tower.h"
#include "engine/data/archive.h"
#include "engine/effects/ground_mark.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"

namespace orsk {
namespace {

constexpr float AllButCertain = 0.9f;
constexpr float DefaultMarkStrength = 0.25f;

constexpr float InnermostRing = 2.7f;
constexpr float RingSpacing = 0.4f;

} // namespace

const Template* TowerStatusEffects::GetProjectileForStatusEffect() const {
    for (const auto& [chance, prefab] : {std::pair{electricApplyChance, electricProjectilePrefab},
                                         {burnApplyChance, burnProjectilePrefab},
                                         {freezeApplyChance, freezeProjectilePrefab},
                                         {weakApplyChance, weakProjectilePrefab}}) {
        if (chance > AllButCertain && prefab) {
            return prefab;
        }
    }
    return defaultProjectilePrefab;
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
    StatusEffectHandler* effects = markStatusSO && markApplyChance > 0 ? enemy.Get<StatusEffectHandler>() : nullptr;
    if (!effects || effects->HasEffect(StatusEffectType::Mark) || !Random().Chance(markApplyChance)) {
        return false;
    }
    static_cast<StatusEffectSO&>(mark) = *markStatusSO;
    mark.effectType = StatusEffectType::Mark;
    mark.damageTakenMultiplier = Get<Tower>()->GetEffectiveStat(StatType::MarkDamageMultiplier, DefaultMarkStrength);
    Log::Trace("[Projectile] Mark multiplier from stats: {0}", mark.damageTakenMultiplier);
    effects->ApplyEffect(mark, sourceDamage);
    return true;
}

bool TowerStatusEffectController::TryWeaken(const Object& enemy) const {
    StatusEffectHandler* effects = weakStatusSO && weakApplyChance > 0 ? enemy.Get<StatusEffectHandler>() : nullptr;
    if (!effects || effects->HasEffect(StatusEffectType::Weak, true) || !Random().Chance(weakApplyChance)) {
        return false;
    }
    effects->ApplyEffect(*weakStatusSO, 0);
    return true;
}

bool TowerStatusEffectController::TryFreeze(const Object& enemy) const {
    StatusEffectHandler* effects = freezeStatusSO && freezeApplyChance > 0 ? enemy.Get<StatusEffectHandler>() : nullptr;
    if (!effects || effects->HasEffect(StatusEffectType::Freeze, true)) {
        return false;
    }
    effects->ApplyEffect(*freezeStatusSO, 0);
    return true;
}

void TowerStatusEffectVisualizer::UpdateVisuals() {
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
        ring.Add<GroundMark>(InnermostRing + RingSpacing * float(RingCount()), effect->barColor).glow = 0.3f;
        effectCircles.emplace_back(ring);
    }
}

} // namespace orsk
