#pragma once

#include "core/definitions/entity_type.h"
#include "core/rarity/rarity_type.h"
#include "core/upgrades/merge_service.h"
#include "engine/base/event.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

// The state and the rules of the merge screen, apart from its widgets.

namespace orsk {

class GameEntityInstanceData;
class Sprite;

/// An owned tower or spell as the merge screen shows it, or an empty slot.
struct InstanceSlotViewModel {
    std::string InstanceID;
    std::string DefinitionID;
    EntityType Type = EntityType::Tower;
    int Level = 0;
    RarityType Rarity = RarityType::Common;
    Ref<const Sprite> Icon;

    /// Empty when the instance or its definition is missing.
    static InstanceSlotViewModel Of(const GameEntityInstanceData* instance);

    bool IsEmpty() const { return InstanceID.empty(); }
    bool Matches(const InstanceSlotViewModel& other) const {
        return DefinitionID == other.DefinitionID && Rarity == other.Rarity;
    }
};

/// A candidate in the list.
struct InstanceItemViewModel : InstanceSlotViewModel {
    bool CanSelect = false;
    bool IsEquipped = false;
};

/// What a merge will give, or has given.
struct ResultCardViewModel {
    bool IsValid = false;
    Ref<const Sprite> Icon;
    /// Of the result.
    RarityType NextRarity = RarityType::Common;
    int MergedInstanceLevel = 0;
    int CurrentMaxLevel = 0;
    int NextMaxLevel = 0;

    /// Its two caps are the instance's own and the one after that.
    static ResultCardViewModel CreateFromInstance(const InstanceSlotViewModel& instance);
    /// What the filled slots would make; invalid unless they all match and have a rarity to rise to.
    void UpdatePreview(std::span<const InstanceSlotViewModel> slots);
};

/// The instance that a merge has made.
struct MergeResultPopupViewModel : InstanceSlotViewModel {
    /// Empty, with an error, for an id that the record does not hold.
    explicit MergeResultPopupViewModel(const std::string& instanceID);

    ResultCardViewModel CreateResultCardViewModel() const { return ResultCardViewModel::CreateFromInstance(*this); }
};

/// One opening of the merge screen. The first slot, once filled, sets the kind and rarity that the others take.
class MergePanelViewModel {
public:
    static constexpr int SLOT_COUNT = 3;

    MergePanelViewModel(std::optional<EntityType> filter, std::function<void()> onClose);

    const std::optional<EntityType> FilterEntityType;
    const std::function<void()> OnCloseClicked;

    std::array<InstanceSlotViewModel, SLOT_COUNT> Slots;
    std::vector<InstanceItemViewModel> AvailableInstances;
    ResultCardViewModel ResultPreview;
    bool CanCombine = false;

    /// Once for each change, when all of the above is up to date.
    Event<> OnStateChanged;

    std::optional<int> FirstEmptySlot() const;
    void AddInstanceToSlot(const std::string& instanceID, int slotIndex);
    /// Into the first empty slot.
    void AddInstanceToSlot(const std::string& instanceID);
    /// Emptying the first slot empties them all.
    void RemoveInstanceFromSlot(int slotIndex);
    /// A failure leaves the slots as they are.
    void CombineInstances(const std::function<void(const std::string& resultID)>& onSuccess,
                          const std::function<void(MergeService::MergeResult)>& onFailure);

private:
    void SlotsChanged();
    void RefreshAvailableInstances();
    void ValidateSlots();
    bool IsInSlot(const std::string& instanceID) const;
};

} // namespace orsk
