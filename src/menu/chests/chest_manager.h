#pragma once

#include "core/save/save_records.h"
#include "engine/scene/singleton.h"

#include <span>

namespace orsk {

class ChestDataSO;
class ChestSlotUI;
class ResourceTypeSO;
struct HomeScreen;

/// The row of timed chests. One unlocks at a time, in real time; a chest placed meanwhile waits for its turn.
///
/// Only the placing of the wallet's chests saves; the rest reaches the file with the next save of any feature.
class ChestManager final : public Singleton<ChestManager> {
public:
    std::vector<Ref<const ChestDataSO>> chestDataList;
    std::vector<Ref<ChestSlotUI>> slotUIlist;

    /// Brings the slots up to date with the clock, and draws them.
    void CheckChestData();
    void UpdateOfflineTimers();
    /// Gives every widget an entry.
    void EnsureSlots();
    void RefreshAllSlots();
    void RefreshSlot(int index);

    /// True when the chest now lies in that slot. With no slot free, it is offered for diamonds instead.
    bool PlaceNewChest(int slot, std::string_view chestID);
    void AddChestToSlot1() { PlaceNewChest(0, "BronzeChest"); }
    void AddChestToSlot2() { PlaceNewChest(1, "BronzeChest"); }
    void AddChestToSlot3() { PlaceNewChest(2, "BronzeChest"); }
    /// Moves the wallet's chests into the free slots, and saves.
    void PlacePendingChestResources();
    /// Leaves the wallet alone.
    bool TryPlaceChestFromResource(const ResourceTypeSO& resourceType);
    /// Null when no kind belongs to the resource.
    const ChestDataSO* GetChestByResource(const ResourceTypeSO& resourceSO) const;

    void OnChestSlotClicked(int slotIndex);
    /// Does nothing while another chest is unlocking.
    void TryStartUnlock(int slotIndex);
    void StartUnlockWithKey(int slot);
    /// Spends one diamond.
    void Accelerate(int slot);
    void CompleteUnlock(int slot);
    void OpenChest(int slot);

private:
    void Created() override;
    void Enabled() override { Resume(); }

    /// The entries that have a widget.
    std::span<ChestSaveData> Slots() const;
    /// -1 when no slot is in that state. Inert slots are never found.
    int FirstSlot(ChestState state) const;
    /// Holds a chest of a kind that this version does not know, perhaps a later version's. The entry is kept as it is,
    /// for a version that knows it, and takes no part here: its slot takes no other chest, it does not count down, and
    /// no chest waits behind it.
    bool IsInert(int slot) const;
    const ChestDataSO* FindKind(std::string_view chestID) const;
    const ChestDataSO& KindIn(int slot) const { return *FindKind(Slots()[slot].chestID); }

    /// The countdown stands still while the game is in the background or the row is hidden.
    void Resume();
    void StartUnlock(int slot);
    /// Unless a chest is unlocking.
    void StartNextInLine();
    void RecordTimeLeft(int slot, float seconds) const;
    void Discard(int slot);

    bool checked = false;
};

/// The row of slots, and its hidden pop-ups.
void BuildChestSlots(const HomeScreen& home);

} // namespace orsk
