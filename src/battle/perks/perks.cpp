/*
 * Decides which perks a hero starts with and which perk types the asset system knows.
 * `ApplyPassivesFromSave` runs when its component starts: it takes the selected hero, reads that
 * hero's saved awakening level and hands the matching leading part of `passiveAbilities` to the
 * ability component. `RegisterPerkAssets` is separate and only fills the given type table.
 */
#include "battle/perks/perks.h"

#include "battle/heroes/hero_upgrades.h"
#include "battle/perks/attack_perks.h"
#include "battle/perks/death_perks.h"
#include "battle/perks/hit_perks.h"
#include "battle/perks/monitoring_perks.h"
#include "battle/perks/proximity_perks.h"
#include "battle/perks/siege_amplifier.h"
#include "battle/perks/stat_perks.h"
#include "engine/data/content.h"
#include "progress/heroes/awakening.h"
#include "progress/heroes/hero_selection.h"

#include <algorithm>

namespace orsk {

void HeroPassiveBootstrapper::ApplyPassivesFromSave() const {
    const HeroInnitSO* heroInnit = HeroManager::Instance()->selectedHeroInnit;
    if (!heroInnit) {
        Log::Error("[HeroPassiveBootstrapper] heroInnit is not assigned.");
        return;
    }
    const auto& perks = heroInnit->passiveAbilities;
    const int awakening = MetaAwakenManager::GetAwakeningLevelFromSave(heroInnit->HeroID);
    // The level is a count of perks from the front of the list, so reordering `passiveAbilities`
    // changes what a save unlocks. With four perks, level 2 gives the first two, level 7 gives all
    // four and -1 gives none.
    const int applied = std::clamp(awakening, 0, Count(perks));
    if (applied > 0) {
        abilityComponent.SetPassiveAbilities({perks.begin(), perks.begin() + applied});
    }
    Log::Info("[HeroPassiveBootstrapper] {0} awakening={1}, appliedPassives={2}", heroInnit->HeroID, awakening,
              applied);
}

// The bases `StatPerk` and `TowerChancePerk` stay out, as they cannot be created by themselves.
void RegisterPerkAssets(AssetTypes& types) {
    types.Add<CritAttackMultiplierBuffPassiveSO, CritChanceBuffPassiveSO, DamageBoostPassiveSO, MaxHealthBoostPassiveSO,
              MoveSpeedBuffPassiveSOSO>();
    types.Add<BlazingArmorPassive, ShieldWallSurgePassive, RumblingHeartPassive, ElderWrath, LastStandRagePassive,
              RagnaroksHerald, OnTakeDamagePassive, TestOnDamagePassiveSO>();
    types.Add<BurnProximityPassiveSO, ElectricProximityBuffPassiveSO, WeakStatusBuffPassiveSO, TowerDamageBuffPassive,
              StormboundUnionPassive, AuraDefenseBuffPassive, SiegeAmplifierPassive>();
    types.Add<HelAuraBuffPassiveAbility, SoulboundFleshPassive, SpeedFuryPassive, HollowGazePassive>();
    types.Add<ShockwaveResonancePassive, DecaybindRootsPassive, BulwarkBanePassive, FireTrailPassive,
              ElectricTrailPassive, PyroflameCompanionPassive>();
    types.Add<ShadowBloomPassive, SoulHarvestPassive, SoulEaterPassive>();
}

} // namespace orsk
