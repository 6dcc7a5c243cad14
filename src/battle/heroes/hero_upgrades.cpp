/*
 * Changes a hero during a level in two ways. Upgrade steps are written straight into its stats,
 * while perks register themselves with the hero and have to be unregistered again.
 */
#include "battle/heroes/hero_upgrades.h"

#include "battle/heroes/base_hero.h"
#include "core/definitions/hero_perk.h"
#include "engine/data/archive.h"

namespace orsk {

void HeroTempUpgradeData::Fields(Archive& a) {
    a("damageAmount", damageAmount)("critChanceAmount", critChanceAmount);
    a("moveSpeedAmount", moveSpeedAmount)("critDamageAmount", critDamageAmount);
}

void GameplayUpgradeComponent::ApplyUpgrade(const HeroTempUpgradeData& data) {
    // Two steps of 10 percent take a damage of 100 to 110 and then 121.
    baseHero.damage *= 1 + data.damageAmount / 100;
    baseHero.movementSpeed *= 1 + data.moveSpeedAmount / 100;
    // The chance adds points instead: 0.2 with 5 points becomes 0.25, and it stops at 1.
    baseHero.critChance = Clamp01(baseHero.critChance + data.critChanceAmount / 100);
    baseHero.critAttackMultiplier *= 1 + data.critDamageAmount / 100;
}

void AbilityComponent::SetPassiveAbilities(std::vector<Ref<PassiveAbilitySO>> perks) {
    // This has to come before the list is replaced, or the old perks would stay registered with
    // nothing left to remove them.
    UnregisterAll();
    passiveAbilities = std::move(perks);
    registered = true;
    for (PassiveAbilitySO* perk : passiveAbilities) {
        if (perk) {
            perk->Register(baseHero);
        } else {
            Log::Warning("Null passive ability detected in SetPassiveAbilities");
        }
    }
}

void AbilityComponent::UnregisterAll() {
    if (!std::exchange(registered, false)) {
        return;
    }
    for (PassiveAbilitySO* perk : passiveAbilities) {
        if (perk) {
            perk->Unregister(baseHero);
        }
    }
}

} // namespace orsk
