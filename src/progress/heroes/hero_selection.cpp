/*
 * Keeps the chosen hero and derives the stats that it takes into a level. SelectHero makes a fresh
 * runtime record and raises two events, and HeroManager answers by rebuilding its stats: base
 * values, then stage increases, then traits. Level-ups and awakenings trigger the same rebuild.
 * Starting from the base each time keeps bonuses from piling up over repeated calls.
 */
#include "progress/heroes/hero_selection.h"

#include "core/definitions/definition_database.h"
#include "core/rarity/rarity_config.h"
#include "core/save/meta_save_manager.h"
#include "progress/heroes/awakening.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/heroes/traits.h"

namespace orsk {
namespace {

// Counts stages from the start of the track, so level 3 adds stages 0, 1 and 2. A level past the
// end adds the whole track, and one of 0 or less adds nothing.
void AddStages(HeroVitalDataSO& stats, const HeroUpgradeStagesSO& track, int level) {
    for (int i = 0; i < Min(level, Count(track.UpgradeStages)); ++i) {
        stats.Health += track.UpgradeStages[i].NewHealthIncrease;
        stats.Damage += track.UpgradeStages[i].NewDamageIncrease;
    }
}

void ApplyTraitBonuses(HeroVitalDataSO& stats, const HeroSaveData& record) {
    for (const std::string& id : record.equippedTraitIDs) {
        if (const TraitSO* trait = MetaTraitManager::GetTraitByID(id)) {
            // Traits compound: from 100 damage, two of 0.1 give 110 and then 121. They act on the
            // damage as it stands, so the stages must be added first.
            stats.Damage += stats.Damage * trait->damageMultiplier;
            stats.CritChance += trait->critChanceBonus;
            // Each trait takes its share of what is left: a cooldown of 2 with two traits of 0.5
            // falls to 1 and then to 0.5. TraitSO::Check demands a multiplier below 1, which keeps
            // this from reaching 0.
            stats.AttackCooldown -= stats.AttackCooldown * trait->attackSpeedMultiplier;
        }
    }
}

} // namespace

HeroSelectionManager::HeroSelectionManager() : heroesInGame(Assets::Get<HeroDatabaseSO>("HeroDatabase").All()) {
    object.name = "HeroSelectionManager";
    MetaSaveManager::OnSelectHero.Add(*this, &HeroSelectionManager::SelectHero);
}

void HeroSelectionManager::SelectHero(const HeroInnitSO& selectedHero) {
    CurrentHeroInnit = selectedHero;
    CurrentRuntimeData = HeroRuntimeData(&selectedHero);
    // Listeners receive the record by reference and may fill it, as HeroStatUpgradeManager does
    // from the save. The second event comes afterwards, so its listeners see the filled record.
    OnHeroSelected(selectedHero, CurrentRuntimeData);
    OnRunTimeDataChanged(CurrentRuntimeData);
}

HeroManager::HeroManager() {
    object.name = "HeroManager";
    HeroSelectionManager& selection = HeroSelectionManager::Ensure();
    selection.OnHeroSelected.Add(*this,
                                 [this](const HeroInnitSO& hero, HeroRuntimeData&) { HandleHeroSelected(hero); });
    HeroStatUpgradeManager::OnHeroLevelUp.Add(*this, &HeroManager::HandleStatData);
    HeroAwakeningManager::OnAwakeningHero.Add(*this, &HeroManager::HandleStatData);
    // The save may have been loaded before there was anyone to hear of its hero.
    if (selection.CurrentHeroInnit) {
        HandleHeroSelected(*selection.CurrentHeroInnit);
    } else if (const MetaSaveManager* saves = MetaSaveManager::Instance()) {
        saves->RefreshHeroSelection();
    }
}

void HeroManager::HandleHeroSelected(const HeroInnitSO& selectedHero) {
    selectedHeroInnit = selectedHero;
    HandleStatData();
}

void HeroManager::HandleStatData() {
    if (!selectedHeroInnit) {
        return;
    }
    // This is a copy, so the additions below do not reach the hero's own base values.
    tempHeroStats = *selectedHeroInnit->heroVitalDataSO;
    const PlayerSaveData* save = FindPlayerSave();
    // Without a save or a record, the hero keeps its base stats.
    if (const HeroSaveData* record = save ? save->heroes.Find(selectedHeroInnit->HeroID) : nullptr) {
        AddStages(tempHeroStats, *selectedHeroInnit->heroStatUpgradeStagesSO, record->CurrentLevel);
        ApplyTraitBonuses(tempHeroStats, *record);
    }
}

int HeroLevelCapHelper::GetBaseCapFromRarity(RarityType rarity) { return RarityHelper::GetMaxLevel(rarity); }

int HeroLevelCapHelper::GetEffectiveCap(RarityType rarity, int overrideCap) {
    // The override is added to the rarity's cap and does not replace it: 20 with an override of 10
    // gives 30.
    return SaturatingAdd(GetBaseCapFromRarity(rarity), overrideCap);
}

} // namespace orsk
