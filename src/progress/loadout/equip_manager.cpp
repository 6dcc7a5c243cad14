/*
 * Puts heroes, towers and spells into the player's loadout, and takes towers and spells out again.
 * RequestEquip first tries to resolve an id to an owned instance, then follows the path for its
 * type; a tower may be handed to the swap panel instead of being placed at once. The save holds
 * the loadout both by instance and in older fields, and the helpers here keep the two from
 * contradicting each other. Changes are saved and announced through static events.
 */
#include "progress/loadout/equip_manager.h"

#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "core/save/meta_save_manager.h"
#include "progress/heroes/hero_selection.h"
#include "widgets/warnings/warnings.h"

#include <algorithm>
#include <optional>

namespace orsk {
namespace {

void SaveAndRedraw() {
    SaveProgress();
    EquipManager::OnRedraw();
}

std::optional<int> IndexOf(const std::vector<std::string>& slots, std::string_view id) {
    const auto found = std::ranges::find(slots, id);
    return found == slots.end() ? std::nullopt : std::optional(static_cast<int>(found - slots.begin()));
}

/// The first slot, other than `spared`, that holds the same kind of tower.
std::optional<int> FindSlotOfSameTower(std::string_view instanceID, int spared = -1) {
    const PlayerSaveData& save = PlayerSave();
    const TowerInstanceData* tower = save.towerInstances.Find(instanceID);
    // For an instance that the save does not hold, `tower` is null and the loop does not run.
    for (int i = 0; tower && i < Count(save.equippedTowerInstanceIDs); ++i) {
        const TowerInstanceData* held = save.towerInstances.Find(save.equippedTowerInstanceIDs[i]);
        // Definitions are compared, not instances, so two copies of one tower count as the same
        // kind. The default of -1 matches no index and so spares no slot.
        if (i != spared && held && held->DefinitionID == tower->DefinitionID) {
            return i;
        }
    }
    return std::nullopt;
}

void ClearOlderTowerSlot(int index) {
    // The older list can be shorter than the instance list, hence the bound. The entry is blanked
    // and not erased, so that later towers keep their positions.
    if (std::vector<std::string>& older = PlayerSave().equippedTowerIDs; index < Count(older)) {
        older[index].clear();
    }
}

void UnequipTower(const std::string& id) {
    PlayerSaveData& save = PlayerSave();
    // The id may be an instance's or one from the older list, so both lists are searched. A hit in
    // the instance list also blanks the older entry at the same position.
    if (const auto index = IndexOf(save.equippedTowerInstanceIDs, id)) {
        save.equippedTowerInstanceIDs[*index].clear();
        ClearOlderTowerSlot(*index);
    }
    if (const auto index = IndexOf(save.equippedTowerIDs, id)) {
        ClearOlderTowerSlot(*index);
    }
}

void UnequipSpell(const std::string& id) {
    PlayerSaveData& save = PlayerSave();
    if (SpellInstanceData* spell = save.spellInstances.Find(id)) {
        // The exchange clears the flag and tells whether it was set. For a spell that was not
        // equipped, the ids below belong to another spell and must stay.
        if (std::exchange(spell->IsEquipped, false)) {
            save.equippedSpellInstanceID.clear();
            save.equippedSpellID.clear();
        }
    } else if (SpellSaveData* older = save.spells.Find(id); older && std::exchange(older->isEquipped, false)) {
        save.equippedSpellID.clear();
    }
}

bool HasThreeEquippedTowers(const PlayerSaveData& save) {
    const auto isOwned = [&](const std::string& id) { return save.towerInstances.Contains(id); };
    const auto isFilled = [](const std::string& id) { return !id.empty(); };
    // Either list has to fill the slots by itself, as the two counts are not added together. An
    // instance counts only while the save still owns it; an older entry just has to be filled.
    return std::ranges::count_if(save.equippedTowerInstanceIDs, isOwned) >= PlayerSaveData::TowerSlots ||
           std::ranges::count_if(save.equippedTowerIDs, isFilled) >= PlayerSaveData::TowerSlots;
}

bool HasAtLeastOneEquippedSpell(const PlayerSaveData& save) {
    // Goes by the flags on the spells, not by the equipped ids in the save, so code that changes
    // one must keep the other in step.
    return std::ranges::any_of(save.spellInstances, [](const auto& row) { return row.second.IsEquipped; }) ||
           std::ranges::any_of(save.spells, [](const auto& row) { return row.second.isEquipped; });
}

/// The id itself when it names an instance; otherwise the copy that stands for that definition, if any.
std::string ResolveInstance(const std::string& id, EntityType type) {
    return FindOwnedInstance(id, type) ? id : FindInstanceByDefinitionID(id, type);
}

} // namespace

bool EquipManager::HasValidCollection() {
    const PlayerSaveData& save = PlayerSave();
    return !save.equippedHeroID.empty() && HasThreeEquippedTowers(save) && HasAtLeastOneEquippedSpell(save);
}

bool EquipManager::IsTowerEquipped(std::string_view instanceID) {
    return IndexOf(PlayerSave().equippedTowerInstanceIDs, instanceID).has_value();
}

void EquipManager::RequestEquip(std::string id, DefinitionType type) {
    if (type == DefinitionType::Hero) {
        EquipHero(id);
    } else if (type == DefinitionType::Spell) {
        const std::string spell = ResolveInstance(id, EntityType::Spell);
        // A spell with no owned instance is tried against the older spell records.
        spell.empty() ? EquipSpell(id) : EquipSpellInstance(spell);
    } else if (const std::string tower = ResolveInstance(id, EntityType::Tower); !tower.empty()) {
        HandleTowerEquipFlow(tower);
    } else {
        Log::Warning("[EquipManager] No tower instance found for definition ID '{0}'", id);
    }
    // Raised for each request, even one that was refused or handed to the swap panel, so it is no
    // proof that the loadout changed.
    OnEquipChanged();
}

// The id is a copy on purpose of need: a caller may pass the string held in the slot itself, and a
// reference to that would go blank once UnequipTower clears the slot, before the older list is
// searched.
void EquipManager::RequestUnequip(std::string id, DefinitionType type) {
    // A hero can be replaced but not taken off, so this request ends without saving or raising an
    // event.
    if (type == DefinitionType::Hero) {
        return;
    }
    type == DefinitionType::Spell ? UnequipSpell(id) : UnequipTower(id);
    OnEquipChanged();
    OnUnequipped();
    SaveAndRedraw();
}

void EquipManager::PerformTowerSwap(std::string instanceID, int slotIndex) {
    EquipTowerInstanceAt(instanceID, slotIndex);
    OnEquipChanged();
}

bool EquipManager::OnTowerSlotClicked(int slotIndex) {
    const bool choosing = swapPanel && swapPanel->IsPanelActive();
    // The answer is fixed before the click is passed on, so it does not depend on whether the
    // panel is still active afterwards.
    if (choosing) {
        swapPanel->OnEquipSlotClicked(slotIndex);
    }
    return choosing;
}

void EquipManager::HandleTowerEquipFlow(const std::string& instanceID) {
    // Stops only this very instance. Another copy of an equipped tower goes on and may replace it.
    if (IsTowerEquipped(instanceID)) {
        return;
    }
    std::optional<int> target = IndexOf(PlayerSave().equippedTowerInstanceIDs, "");
    if (!target) {
        // Tried only when the first search gave no slot. The slot that holds the same kind is then
        // the one place where EquipTowerInstanceAt will accept this tower.
        target = FindSlotOfSameTower(instanceID);
    }
    // With no panel to show the tower, it is placed at once, and in slot 0 if no target was found.
    if (!swapPanel || !swapPanel->CanShow(instanceID)) {
        EquipTowerInstanceAt(instanceID, target.value_or(0));
    } else if (target) {
        swapPanel->ShowAndAutoSelect(instanceID, *target);
    } else {
        swapPanel->Show(instanceID);
    }
}

void EquipManager::EquipTowerInstanceAt(const std::string& instanceID, int index) {
    // The target slot is spared, so a copy can replace its own kind. With that kind in slot 1,
    // another copy fits slot 1 but is refused for slots 0 and 2, and nothing is changed or saved.
    if (FindSlotOfSameTower(instanceID, index)) {
        Warnings().ShowTowerPanelCustom("You can't equip two of the same tower.");
        return;
    }
    std::vector<std::string>& slots = PlayerSave().equippedTowerInstanceIDs;
    // Grows the list to the full number of slots, or further if the index needs it, and never
    // shortens it. The write below is then in range for an index of at least 0.
    slots.resize(std::max({Count(slots), PlayerSaveData::TowerSlots, index + 1}));
    slots[index] = instanceID;
    // The older entry would otherwise go on naming the tower that was here, and
    // HasThreeEquippedTowers counts that list too.
    ClearOlderTowerSlot(index);
    SaveAndRedraw();
    OnEquipChanged();
}

void EquipManager::EquipHero(const std::string& id) {
    PlayerSave().equippedHeroID = id;
    // The save names the new hero before SelectHero raises its events, so listeners that look
    // there find the same hero.
    SaveProgress();
    if (const HeroInnitSO* hero = MetaSaveManager::Instance()->heroDatabase->Get(id)) {
        HeroSelectionManager::Ensure().SelectHero(*hero);
    } else {
        Log::Error("Choosen hero couldnt found on heroselectionamanger!!!");
    }
    OnRedraw();
}

void EquipManager::EquipSpellInstance(const std::string& instanceID) {
    PlayerSaveData& save = PlayerSave();
    // The id must belong to an instance in the save, since the result is used without a test.
    // RequestEquip passes only what ResolveInstance found.
    const SpellInstanceData& chosen = *save.spellInstances.Find(instanceID);
    if (!chosen.IsUnlocked) {
        Log::Warning("[EquipManager] Spell instance '{0}' is not unlocked!", instanceID);
        return;
    }
    for (auto& [id, spell] : save.spellInstances) {
        // One pass marks the chosen instance and clears the others, which leaves a single instance
        // equipped.
        spell.IsEquipped = id == instanceID;
    }
    save.equippedSpellInstanceID = instanceID;
    // The definition is stored beside the instance, so both fields describe the same spell.
    save.equippedSpellID = chosen.DefinitionID;
    SaveAndRedraw();
    OnEquipChanged();
}

void EquipManager::EquipSpell(const std::string& id) {
    PlayerSaveData& save = PlayerSave();
    // An unknown or locked spell leaves the current choice alone. Without this test, an unknown id
    // would match no row below and clear every flag.
    if (const SpellSaveData* chosen = save.spells.Find(id); !chosen || !chosen->isUnlocked) {
        return;
    }
    for (auto& [spellID, spell] : save.spells) {
        spell.isEquipped = spellID == id;
    }
    save.equippedSpellID = id;
    SaveAndRedraw();
    OnEquipChanged();
}

} // namespace orsk
