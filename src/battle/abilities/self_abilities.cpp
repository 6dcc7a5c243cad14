/*
 * Turns a cast into an instant heal or a timed change on the hero found on the anchor, and binds
 * each ability's numbers to content. The timed ones hand their end to the buff from `StartBuff`,
 * so no code here counts seconds.
 */
#include "battle/abilities/self_abilities.h"

#include "battle/abilities/area.h"
#include "battle/heroes/base_hero.h"
#include "battle/heroes/timed_buff.h"
#include "engine/data/archive.h"
#include "engine/scene/template.h"

namespace orsk {
namespace {

constexpr float HealEffectSeconds = 3;

} // namespace

void HealSO::ExecuteAbility(Object& anchor) {
    if (auto* hero = anchor.Get<BaseHero>()) {
        hero->Heal(healAmount);
        if (Object* effect = ShowEffect(healParticlePrefab, anchor.Position())) {
            SetLifetime(*effect, HealEffectSeconds);
        }
    }
}

void HealSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("healAmount", healAmount)("healParticlePrefab", healParticlePrefab);
}

void TemporaryDamageBuffSO::ExecuteAbility(Object& anchor) {
    if (auto* hero = anchor.Get<BaseHero>()) {
        // A buffPercentage of 0.5 becomes a factor of 1.5, so a hero with 20 damage has 30 while
        // the buff runs.
        StartBuff(*hero, duration).Scale(&BaseHero::damage, 1 + buffPercentage).Show(auraVFX);
    }
}

void TemporaryDamageBuffSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("buffPercentage", buffPercentage)("duration", duration)("auraVFX", auraVFX);
}

void TemporaryInvincibilitySO::ExecuteAbility(Object& anchor) {
    auto* hero = anchor.Get<BaseHero>();
    if (!hero) {
        return;
    }
    hero->IsInvincible = true;
    Log::Info("[Ability] {0} is now invincible for {1} seconds!", anchor.name, duration);
    // The flag is set directly and not through the buff, so the end handler has to clear it. The
    // handler is registered with the hero that it captures.
    StartBuff(*hero, duration).Show(invincibleVFX).OnEnded.Add(*hero, [hero] {
        hero->IsInvincible = false;
        Log::Info("[Ability] {0} invincibility ended.", hero->object.name);
    });
}

void TemporaryInvincibilitySO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("duration", duration)("invincibleVFX", invincibleVFX);
}

} // namespace orsk
