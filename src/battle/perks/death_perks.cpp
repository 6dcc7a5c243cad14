/*
 * Turns enemy deaths into weakened enemies or healing for the hero. Two of the perks listen to
 * `EnemyMotor::OnAnyDeath` from `Begin`, while `HandleEnemyDeath` has to be called. A bloom lowers
 * the damage of the enemies it catches, waits, then hands the same list to `Restore`. Both healing
 * perks go through `Feed`.
 */
#include "battle/perks/death_perks.h"

#include "battle/abilities/feedback.h"
#include "engine/data/archive.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"

#include <algorithm>
#include <typeinfo>

namespace orsk {
namespace {

// Compares the exact type, so a class derived from `EnemyMotor` fails, which a `dynamic_cast`
// would let through.
bool IsPlain(const EnemyMotor& enemy) { return typeid(enemy) == typeid(EnemyMotor); }

} // namespace

void ShadowBloomPassive::Begin() {
    weakened.clear();
    On(EnemyMotor::OnAnyDeath, [this](const EnemyMotor& enemy) {
        if (IsPlain(enemy)) {
            Runner().Run(Bloom(enemy.Position()));
        }
    });
    // `Restore` erases from `weakened` as it goes, so it is given a copy to loop over. This undoes
    // blooms whose wait is cut short by the end of the registration.
    OnEnd().Add(*this, [this] { Restore(std::vector(weakened)); });
}

Routine ShadowBloomPassive::Bloom(Vec3 center) {
    Summon(*debuffZonePrefab, center, zoneDuration);
    std::vector<EnemyLife> caught;
    // Enemies are caught once, at the start: one that walks in later keeps its damage, and one
    // that leaves stays weakened. With blooms at 0s and 2s lasting 3s, an enemy caught by both
    // recovers at 3s.
    for (EnemyMotor& enemy : Overlap<EnemyMotor>(center, zoneRadius, Layer::Enemy)) {
        const EnemyLife victim(enemy);
        if (IsPlain(enemy) && enemy.IsInPlay() && Distance(enemy.Position(), center) <= zoneRadius &&
            std::ranges::find(weakened, victim) == weakened.end()) {
            enemy.damage *= 1 - damageDebuffPercent;
            weakened.push_back(victim);
            caught.push_back(victim);
        }
    }
    co_await Seconds(zoneDuration);
    Restore(caught);
}

void ShadowBloomPassive::Restore(const std::vector<EnemyLife>& victims) {
    for (const EnemyLife& victim : victims) {
        std::erase(weakened, victim);
        // Its pool has given a dead one its damage back.
        if (EnemyMotor* enemy = victim.Get()) {
            // Divides by the factor that `Bloom` multiplied by: 10 becomes 8 at 0.2, and 8 / 0.8
            // is 10 again.
            enemy->damage /= 1 - damageDebuffPercent;
        }
    }
}

std::string ShadowBloomPassive::GetDescription() const {
    return Format("Where a common enemy falls, those around it deal {0:0.#%} less damage for {1}s.",
                  damageDebuffPercent, zoneDuration);
}

void ShadowBloomPassive::Fields(Archive& a) {
    Perk::Fields(a);
    a.Require("debuffZonePrefab", debuffZonePrefab)("zoneDuration", zoneDuration)("zoneRadius", zoneRadius);
    a("damageDebuffPercent", damageDebuffPercent);
}

void ShadowBloomPassive::Check(Problems& problems) const {
    Perk::Check(problems);
    // At 1 `Restore` would divide by zero.
    problems.Require(damageDebuffPercent < 1, "damageDebuffPercent must be below 1");
}

void SoulPerk::Feed() const {
    if (!Hero().IsStunned()) {
        Hero().Heal(Hero().GetMaxHealth() * healPercent);
        Play(feedbackOnHeal, Hero().object);
    }
}

void SoulPerk::Fields(Archive& a) {
    Perk::Fields(a);
    a("healPercent", healPercent)("feedbackOnHeal", feedbackOnHeal);
}

void SoulHarvestPassive::Begin() {
    On(EnemyMotor::OnAnyDeath, [this](const EnemyMotor& enemy) {
        if (enemyLayer.Has(enemy.object.layer) && FlatDistance(enemy.Position(), Hero().Position()) <= auraRadius) {
            Log::Trace("SoulHarvestPassive: Enemy died in aura -> healing RangedHero");
            Feed();
        }
    });
}

std::string SoulHarvestPassive::GetDescription() const {
    return Format("Each enemy that dies nearby restores {0:0.#%} health.", healPercent);
}

void SoulHarvestPassive::Fields(Archive& a) {
    SoulPerk::Fields(a);
    a("auraRadius", auraRadius)("enemyLayer", enemyLayer);
}

// `Feed` needs `Hero()`, which is there only while the perk is registered.
void SoulEaterPassive::HandleEnemyDeath() const {
    if (IsRegistered()) {
        Feed();
        Log::Trace("[Soul Eater] {0} healed {1} HP after kill.", Hero().object.name,
                   Hero().GetMaxHealth() * healPercent);
    }
}

std::string SoulEaterPassive::GetDescription() const { return Format("A kill restores {0:0.#%} health.", healPercent); }

} // namespace orsk
