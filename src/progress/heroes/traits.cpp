/*
 * Describes traits, the catalogue that lists them, and the paid roll that puts one into a hero's
 * slot. Saves hold only trait ids, which GetTraitByID turns back into traits by walking the
 * catalogue. A roll checks the hero and the slot, gathers what the hero's rarity allows, pays, and
 * only then picks. The content checks enforce what these steps rely on, such as unique ids.
 */
#include "progress/heroes/traits.h"

#include "core/common/defaults.h"
#include "core/definitions/definition_database.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "core/stats/stat_visual_library.h"
#include "engine/data/archive.h"
#include "engine/data/quoted_numbers.h"
#include "engine/draw/sprite.h"
#include "engine/math/random.h"

namespace orsk {

void TraitSO::Fields(Archive& a) {
    a("traitID", traitID).Require("traitName", traitName).Require("traitDescription", traitDescription);
    a.Require("traitIcon", traitIcon)("minimumRarity", minimumRarity)("rollChance", rollChance);
    a("damageMultiplier", damageMultiplier)("critChanceBonus", critChanceBonus);
    a("attackSpeedMultiplier", attackSpeedMultiplier);
    // Has to come after traitID is read, or an id given by the content could not be told from a
    // missing one.
    FillEmpty(AssetName(), traitID);
}

std::vector<StatType> TraitSO::ChangedStats() const {
    std::vector<StatType> changed;
    const std::pair<float, StatType> bonuses[] = {
        {damageMultiplier, StatType::Damage},
        {critChanceBonus, StatType::CritChance},
        {attackSpeedMultiplier, StatType::AttackSpeed},
    };
    for (const auto& [bonus, stat] : bonuses) {
        // 0 is the default and leaves the stat alone. A negative bonus still counts as a change.
        if (bonus != 0) {
            changed.push_back(stat);
        }
    }
    return changed;
}

// Puts this trait's numbers into the description, so the fields must have been read by now. Check
// then looks for slots that stayed unfilled.
void TraitSO::Loaded() { traitDescription = QuoteNumbers(traitDescription, *this); }

void TraitSO::Check(Problems& problems) const {
    problems.Require(!HasUnfilledSlot(traitDescription), "traitDescription quotes a number that is not there");
    // At 1, HeroManager's sum would bring the cooldown to 0, and above 1 it would go negative.
    problems.Require(attackSpeedMultiplier < 1, "attackSpeedMultiplier must be below 1");
    // The lookup returns the first trait with the id. A later trait with the same id finds the
    // earlier one instead of itself, and an unlisted trait cannot find itself either, so one
    // comparison covers both cases.
    problems.Require(MetaTraitManager::GetTraitByID(traitID) == this, "is not in the catalogue, or its id is taken");
    if (const auto* visuals = StatVisualLibrarySO::Find()) {
        visuals->RequireRows(problems, "changes", ChangedStats());
    }
}

void TraitCatalogue::Fields(Archive& a) { a.Require("allTraits", allTraits).Require("traitCurrency", traitCurrency); }

void TraitCatalogue::Check(Problems& problems) const {
    problems.Require(!MetaTraitManager::GetEligibleTraits(RarityType::Common).empty(), "needs a Common trait");
}

const TraitSO* MetaTraitManager::GetTraitByID(std::string_view id) {
    for (const TraitSO* trait : GetAllTraits()) {
        if (trait->traitID == id) {
            return trait;
        }
    }
    return nullptr;
}

std::vector<const TraitSO*> MetaTraitManager::GetEligibleTraits(RarityType rarity) {
    std::vector<const TraitSO*> eligible;
    for (const TraitSO* trait : GetAllTraits()) {
        // Compares the enum's values, so their order matters: a hero can roll traits of its own
        // rarity and of those ordered before it.
        if (trait->minimumRarity <= rarity) {
            eligible.push_back(trait);
        }
    }
    return eligible;
}

const TraitSO* MetaTraitManager::TryRollTraitForHero(std::string_view heroID, int slotIndex) {
    HeroSaveData* record = PlayerSave().heroes.Find(heroID);
    const HeroInnitSO* hero = MetaSaveManager::Instance()->heroDatabase->Get(heroID);
    // Slots count from 0, so a Rare hero, with two, accepts 0 and 1.
    if (!record || !hero || slotIndex < 0 || slotIndex >= TraitSlotHelper::GetMaxTraitCount(hero->rarity)) {
        return nullptr;
    }
    const std::vector<const TraitSO*> candidates = GetEligibleTraits(hero->rarity);
    const PurchaseScope purchase;
    // The candidates are tested before the spend, so that nothing is paid when there is nothing to
    // pick.
    if (candidates.empty() ||
        !ResourceManager::Instance()->Spend(TraitCatalogue::Get().traitCurrency, RollCost, "traitResource")) {
        return nullptr;
    }
    const TraitSO* rolled = Random().Pick(candidates);
    // The list grows to reach the slot but does not shrink. With one trait held, a roll for slot 2
    // makes it three long and leaves slot 1 blank. The trait already in the slot is overwritten,
    // and as candidates are not filtered by what is equipped, the same one can come up again.
    record->equippedTraitIDs.resize(Max(Count(record->equippedTraitIDs), slotIndex + 1));
    record->equippedTraitIDs[slotIndex] = rolled->traitID;
    SaveProgress();
    return rolled;
}

int TraitSlotHelper::GetMaxTraitCount(RarityType rarity) {
    switch (rarity) {
    case RarityType::Rare: return 2;
    case RarityType::Legendary: return MostSlots;
    default: return 1;
    }
}

} // namespace orsk
