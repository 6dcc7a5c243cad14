/*
 * Registers sandbox commands that swap, clear and set off perks, and one that hurts the hero.
 * Those that act on the hero look it up when they run, so they follow the current hero but need
 * one in play.
 */
#include "devtools/perks/perk_commands.h"

#include "battle/heroes/hero_spawn.h"
#include "battle/heroes/hero_upgrades.h"
#include "battle/perks/attack_perks.h"
#include "battle/perks/death_perks.h"
#include "engine/dev_commands.h"

namespace orsk::dev {
namespace {

constexpr float WoundShare = 0.4f;

BaseHero& Hero() { return *HeroInnitialization::Instance()->HeroInGame; }

} // namespace

void OfferPerkCommands(Component& owner) {
    for (PassiveAbilitySO& perk : Assets::All<PassiveAbilitySO>()) {
        // Captures the asset that the loop's reference is bound to, not a loop variable, so each
        // command keeps its own perk after the loop ends.
        DevCommands::Add(owner, "Sandbox/Perk/" + perk.AssetName(),
                         [&perk] { Hero().abilityComponent->SetPassiveAbilities({perk}); });
    }
    DevCommands::Add(owner, "Sandbox/Perks/None", [] { Hero().abilityComponent->SetPassiveAbilities({}); });
    // The share is of maximum health, whatever is left: a hero with a maximum of 500 is dealt 200
    // each time.
    DevCommands::Add(owner, "Sandbox/Perks/Wound",
                     [] { Hero().TakeDamage(Hero().GetMaxHealth() * WoundShare, DamageType::Regular); });
    // Nothing in play sets these off.
    DevCommands::Add(owner, "Sandbox/Perks/Trigger", [] {
        for (const auto& perk : Assets::All<PyroflameCompanionPassive>()) {
            perk.OnAbilityCastEnd();
        }
        Assets::First<SoulEaterPassive>()->HandleEnemyDeath();
    });
}

} // namespace orsk::dev
