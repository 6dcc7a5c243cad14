#include "menu/merge/merge_view_models.h"

#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "core/rarity/rarity_config.h"
#include "core/save/meta_save_manager.h"
#include "engine/draw/sprite.h"
#include "progress/loadout/equip_manager.h"

#include <algorithm>

namespace orsk {
namespace {

const Sprite* MergeIcon(const InstancedDefinition& definition) {
    if (const auto* tower = dynamic_cast<const TowerDefinitionSO*>(&definition)) {
        return tower->towerCardIcon;
    }
    const auto* spell = dynamic_cast<const SpellStrategySO*>(&definition);
    return spell ? spell->GetIcon(IconContext::Collection) : definition.Icon();
}

bool IsEquipped(const InstanceSlotViewModel& instance) {
    return instance.Type == EntityType::Tower ? EquipManager::IsTowerEquipped(instance.InstanceID)
                                              : PlayerSave().equippedSpellInstanceID == instance.InstanceID;
}

bool IsSlotIndex(int index) {
    const bool valid = index >= 0 && index < MergePanelViewModel::SLOT_COUNT;
    if (!valid) {
        Log::Error("[MergePanelViewModel] Invalid slot index: {0}", index);
    }
    return valid;
}

} // namespace

InstanceSlotViewModel InstanceSlotViewModel::Of(const GameEntityInstanceData* instance) {
    const InstancedDefinition* definition = instance ? FindDefinition(instance->DefinitionID, instance->Type) : nullptr;
    if (!definition) {
        return {};
    }
    return {instance->InstanceID, instance->DefinitionID, instance->Type,
            instance->Level,      instance->Rarity,       MergeIcon(*definition)};
}

ResultCardViewModel ResultCardViewModel::CreateFromInstance(const InstanceSlotViewModel& instance) {
    const RarityType after = RarityHelper::GetNextRarity(instance.Rarity).value_or(instance.Rarity);
    return {.IsValid = !instance.IsEmpty(),
            .Icon = instance.Icon,
            .NextRarity = instance.Rarity,
            .MergedInstanceLevel = instance.Level,
            .CurrentMaxLevel = RarityHelper::GetMaxLevel(instance.Rarity),
            .NextMaxLevel = RarityHelper::GetMaxLevel(after)};
}

void ResultCardViewModel::UpdatePreview(std::span<const InstanceSlotViewModel> slots) {
    *this = {};
    const auto first = std::ranges::find_if_not(slots, &InstanceSlotViewModel::IsEmpty);
    const std::optional<RarityType> next =
        first == slots.end() ? std::nullopt : RarityHelper::GetNextRarity(first->Rarity);
    const auto fits = [&](const InstanceSlotViewModel& slot) { return slot.IsEmpty() || slot.Matches(*first); };
    if (next && std::ranges::all_of(slots, fits)) {
        *this = CreateFromInstance(std::ranges::max(slots, {}, &InstanceSlotViewModel::Level));
        NextRarity = *next;
    }
}

MergeResultPopupViewModel::MergeResultPopupViewModel(const std::string& instanceID)
    : InstanceSlotViewModel(Of(FindOwnedInstance(instanceID))) {
    if (IsEmpty()) {
        Log::Error("[MergeResultPopupViewModel] Instance or definition not found for ID: {0}", instanceID);
    }
}

MergePanelViewModel::MergePanelViewModel(std::optional<EntityType> filter, std::function<void()> onClose)
    : FilterEntityType(filter), OnCloseClicked(std::move(onClose)) {
    RefreshAvailableInstances();
}

std::optional<int> MergePanelViewModel::FirstEmptySlot() const {
    const auto* empty = std::ranges::find_if(Slots, &InstanceSlotViewModel::IsEmpty);
    return empty == Slots.end() ? std::nullopt : std::optional(static_cast<int>(empty - Slots.begin()));
}

bool MergePanelViewModel::IsInSlot(const std::string& instanceID) const {
    return std::ranges::count(Slots, instanceID, &InstanceSlotViewModel::InstanceID) > 0;
}

void MergePanelViewModel::AddInstanceToSlot(const std::string& instanceID) {
    if (const std::optional<int> slot = FirstEmptySlot()) {
        AddInstanceToSlot(instanceID, *slot);
    } else {
        Log::Warning("[MergePanelViewModel] No empty slot available!");
    }
}

void MergePanelViewModel::AddInstanceToSlot(const std::string& instanceID, int slotIndex) {
    if (!IsSlotIndex(slotIndex)) {
        return;
    }
    InstanceSlotViewModel instance = InstanceSlotViewModel::Of(FindOwnedInstance(instanceID));
    if (instance.IsEmpty()) {
        Log::Error("[MergePanelViewModel] Instance or definition not found for ID: {0}", instanceID);
    } else if (!Slots[0].IsEmpty() && !instance.Matches(Slots[0])) {
        Log::Warning("[MergePanelViewModel] Cannot add instance: Different definition or rarity!");
    } else {
        Slots[slotIndex] = std::move(instance);
        SlotsChanged();
    }
}

void MergePanelViewModel::RemoveInstanceFromSlot(int slotIndex) {
    if (!IsSlotIndex(slotIndex)) {
        return;
    }
    if (slotIndex == 0) {
        Slots = {};
    } else {
        Slots[slotIndex] = {};
    }
    SlotsChanged();
}

void MergePanelViewModel::SlotsChanged() {
    ValidateSlots();
    RefreshAvailableInstances();
    OnStateChanged();
}

void MergePanelViewModel::RefreshAvailableInstances() {
    const InstanceSlotViewModel& first = Slots[0];
    AvailableInstances.clear();
    for (const EntityType type : {EntityType::Spell, EntityType::Tower}) {
        if (FilterEntityType.value_or(type) != type) {
            continue;
        }
        for (const GameEntityInstanceData* owned : OwnedInstances(type)) {
            const InstanceSlotViewModel instance = InstanceSlotViewModel::Of(owned);
            if (!instance.IsEmpty() && RarityHelper::CanMerge(instance.Rarity) && !IsInSlot(instance.InstanceID)) {
                AvailableInstances.push_back(
                    {instance, first.IsEmpty() || instance.Matches(first), IsEquipped(instance)});
            }
        }
    }
    std::ranges::stable_sort(AvailableInstances, std::greater(), [&](const InstanceItemViewModel& item) {
        return std::tuple(item.CanSelect, item.DefinitionID == first.DefinitionID, item.Rarity, item.Level);
    });
}

void MergePanelViewModel::ValidateSlots() {
    ResultPreview.UpdatePreview(Slots);
    CanCombine =
        ResultPreview.IsValid && !FirstEmptySlot() && SLOT_COUNT >= RarityHelper::GetMergeRequirement(Slots[0].Rarity);
}

void MergePanelViewModel::CombineInstances(const std::function<void(const std::string&)>& onSuccess,
                                           const std::function<void(MergeService::MergeResult)>& onFailure) {
    if (!CanCombine) {
        Log::Warning("[MergePanelViewModel] Cannot combine: Validation failed!");
        onFailure(MergeService::MergeResult::NotEnoughInstances);
        return;
    }
    std::vector<std::string> ids;
    ids.reserve(SLOT_COUNT);
    for (const InstanceSlotViewModel& slot : Slots) {
        ids.push_back(slot.InstanceID);
    }
    std::string resultID;
    const MergeService::MergeResult result = Slots[0].Type == EntityType::Tower
                                                 ? MergeService().TryMergeTowerInstances(ids, resultID)
                                                 : MergeService().TryMergeSpellInstances(ids, resultID);
    if (result != MergeService::MergeResult::Success) {
        onFailure(result);
        return;
    }
    RemoveInstanceFromSlot(0);
    onSuccess(resultID);
}

} // namespace orsk
