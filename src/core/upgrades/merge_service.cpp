/*
 * Merges owned instances into a single new one. Both public calls hand their own map to one
 * template, which turns the ids into distinct records, validates them, builds the result, and only
 * then unequips and removes the sources, stores the result and saves. The checks all come before
 * the first change to the save, so a failed merge has nothing to undo.
 */
#include "core/upgrades/merge_service.h"

#include "core/common/lists.h"
#include "core/definitions/definition_database.h"
#include "core/instances/entity_passives.h"
#include "core/rarity/rarity_config.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/time/clock.h"

namespace orsk {

namespace {

using MergeResult = MergeService::MergeResult;
using Sources = std::vector<const GameEntityInstanceData*>;

// Needs at least one source, since everything is compared with the first. Equality is settled
// before the merge requirement is looked up, because that lookup uses the first source's rarity
// for the whole group.
MergeResult Validate(const Sources& sources, std::string_view subject) {
    const GameEntityInstanceData& first = *sources.front();
    if (std::ranges::count(sources, first.DefinitionID, &GameEntityInstanceData::DefinitionID) != Count(sources)) {
        Log::Warning("[MergeService] Cannot merge: {0}s have different definitions", subject);
        return MergeResult::DifferentDefinitions;
    }
    if (std::ranges::count(sources, first.Rarity, &GameEntityInstanceData::Rarity) != Count(sources)) {
        Log::Warning("[MergeService] Cannot merge: {0}s have different rarities", subject);
        return MergeResult::DifferentRarities;
    }
    if (!RarityHelper::CanMerge(first.Rarity)) {
        Log::Warning("[MergeService] Cannot merge: Rarity {0} cannot be merged (likely Legendary)", first.Rarity);
        return MergeResult::CannotMerge;
    }
    // This is a minimum. If three are needed and five are given, the merge goes ahead and uses up
    // all five.
    if (const int needed = RarityHelper::GetMergeRequirement(first.Rarity); Count(sources) < needed) {
        Log::Warning("[MergeService] Need {0} instances to merge {1}, got {2}", needed, first.Rarity, sources.size());
        return MergeResult::NotEnoughInstances;
    }
    // `Combine` dereferences the definition without a test of its own, so a missing one has to be
    // stopped here.
    if (!FindDefinition(first.DefinitionID, first.Type)) {
        Log::Error("[MergeService] {0} definition '{1}' not found!", first.Type, first.DefinitionID);
        return MergeResult::DefinitionNotFound;
    }
    return MergeResult::Success;
}

// Called once for each source, and folds it into what the earlier ones left. Sources with Damage
// 10, Range 4 and Damage 8, Range 5 end as Damage 10, Range 5.
void Inherit(GameEntityInstanceData& merged, const GameEntityInstanceData& source) {
    merged.Level = Max(merged.Level, source.Level);
    for (const std::string& id : source.UnlockedPassiveAbilityIDs) {
        AddDistinct(merged.UnlockedPassiveAbilityIDs, id);
    }
    for (const auto& [stat, value] : source.BaseStats) {
        // A stat not merged yet falls back to the source's own value, so the first one seen is
        // taken as it is, even below 0.
        const float best = Max(value, merged.BaseStats.ValueOr(stat, value));
        merged.BaseStats[stat] = best;
    }
}

void Combine(GameEntityInstanceData& merged, const Sources& sources) {
    const GameEntityInstanceData& first = *sources.front();
    merged.InstanceID = InstanceIDGenerator::Generate(first.DefinitionID);
    merged.DefinitionID = first.DefinitionID;
    merged.Rarity = RarityHelper::GetNextRarity(first.Rarity).value_or(first.Rarity);
    merged.IsUnlocked = true;
    // Reads the id and the new rarity, so both must be set by now.
    merged.DisplayName = Format("{0} ({1})", merged.DefinitionID, merged.Rarity);
    merged.AcquiredDate = Clock::LocalNow();
    for (const GameEntityInstanceData* source : sources) {
        Inherit(merged, *source);
    }
    const auto& innate = FindDefinition(first.DefinitionID, first.Type)->InnatePassiveAbilities();
    // Innate passives are added in order up to the slot count: with two slots and three innate
    // ones, the first two. Inherited passives are not cut to that count.
    for (int slot = 0; slot < Min(merged.GetPassiveAbilitySlotCount(), Count(innate)); ++slot) {
        AddDistinct(merged.UnlockedPassiveAbilityIDs, innate[slot]->PassiveID);
    }
}

void Unequip(PlayerSaveData& save, const std::string& instanceID) {
    for (std::size_t slot = 0; slot < save.equippedTowerInstanceIDs.size(); ++slot) {
        if (save.equippedTowerInstanceIDs[slot] == instanceID) {
            // The slot is emptied rather than erased, so the other slots keep their positions and
            // the two lists stay in step.
            save.equippedTowerInstanceIDs[slot].clear();
            // The list of definition ids may be shorter than that of instance ids.
            if (slot < save.equippedTowerIDs.size()) {
                save.equippedTowerIDs[slot].clear();
            }
        }
    }
    if (save.equippedSpellInstanceID == instanceID) {
        save.equippedSpellInstanceID.clear();
        save.equippedSpellID.clear();
    }
}

/// Takes the ids by value, as the caller's list may be the very loadout that this empties.
template <class Instance>
MergeResult Merge(OrderedMap<std::string, Instance>& owned, std::vector<std::string> ids, std::string_view subject,
                  std::string& resultID) {
    resultID.clear();
    Sources sources;
    for (const std::string& id : ids) {
        const GameEntityInstanceData* source = owned.Find(id);
        if (!source) {
            Log::Error("[MergeService] {0} '{1}' not found!", subject, id);
            return MergeResult::InstanceNotFound;
        }
        // An id given twice yields one source, so "a", "a", "b" counts as two towards the
        // requirement.
        AddDistinct(sources, source);
    }
    // The empty test must come first, as `Validate` reads the front of the list.
    if (const MergeResult result = sources.empty() ? MergeResult::NotEnoughInstances : Validate(sources, subject);
        result != MergeResult::Success) {
        return result;
    }
    const PurchaseScope purchase;
    Instance merged;
    // The sources point at records in `owned`, so everything needed from them is copied here,
    // before the loop below removes them.
    Combine(merged, sources);
    for (const std::string& id : ids) {
        Unequip(PlayerSave(), id);
        owned.Remove(id);
    }
    resultID = merged.InstanceID;
    owned[resultID] = merged;
    SaveProgress();
    return MergeResult::Success;
}

} // namespace

MergeResult MergeService::TryMergeTowerInstances(const std::vector<std::string>& instanceIDs,
                                                 std::string& resultInstanceID) const {
    return Merge(PlayerSave().towerInstances, instanceIDs, "Tower instance", resultInstanceID);
}

MergeResult MergeService::TryMergeSpellInstances(const std::vector<std::string>& instanceIDs,
                                                 std::string& resultInstanceID) const {
    return Merge(PlayerSave().spellInstances, instanceIDs, "Instance", resultInstanceID);
}

} // namespace orsk
