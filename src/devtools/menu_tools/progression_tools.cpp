/*
 * Holds the actions behind the test buttons for the wallet, stars, chest slots and conversions.
 * Most of them change the player's save through the game's own managers. The chest tools that
 * write to a slot directly ask ChestManager to refresh its slots afterwards, because it has no
 * other word of the change. Tools for a single slot work on slotIndex, and those that touch its
 * data go through FindSlot, which turns away an index outside the list.
 */
#include "devtools/menu_tools/progression_tools.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "menu/chests/chest_data.h"
#include "menu/chests/chest_manager.h"
#include "menu/converter/resource_conversion.h"
#include "menu/stars/star_reward_track.h"
#include "progress/campaign/level_progression.h"

namespace orsk::dev {
namespace {

void EarnAndSave(const ResourceTypeSO* resource, int amount, std::string_view name) {
    ResourceManager::Instance()->Earn(resource, amount);
    SaveProgress();
    Log::Info("{0} +{1}", name, amount);
}

ChestManager& Chests() { return *ChestManager::Instance(); }

/// Null, with a warning, when there is no such slot.
ChestSaveData* FindSlot(int index) {
    // Taken by reference, so the pointer returned leads into the live save and a write through it
    // changes the record. It must not be kept once the list may have grown or shrunk.
    std::vector<ChestSaveData>& slots = PlayerSave().chestSlots;
    if (index < 0 || index >= Count(slots)) {
        Log::Warning("[ChestTestUI] There is no slot {0}.", index);
        return nullptr;
    }
    return &slots[index];
}

void MakeReady(ChestSaveData& slot) {
    // An empty slot is left alone, since it would otherwise be marked ready with no chest in it.
    if (slot.state != ChestState::Empty) {
        slot.remainingTime = 0;
        slot.state = ChestState::ReadyToOpen;
    }
}

} // namespace

void DebugPanelController::Enabled() {
    // Loading this level destroys the whole object that carries the controller, and with it the
    // other tools on that object.
    Scenes::OnLoaded.Add(*this, [this](const std::string& scene) {
        if (scene == "Level_1_Dremlin") {
            object.Destroy();
        }
    });
}

void DebugPanelController::Disabled() { Scenes::OnLoaded.RemoveAll(*this); }

void DebugPanelController::AddGold() const { EarnAndSave(goldResource, 1000, "Gold"); }
void DebugPanelController::AddDiamond() const { EarnAndSave(diamondResource, 1000, "Diamond"); }
void DebugPanelController::AddBlueprint() const { EarnAndSave(blueprintResource, 5, "Blueprint"); }

void DebugStarAdder::ApplyStarsToAll() const {
    for (const std::string& id : levelIDs) {
        LevelProgressionSystem::SubmitStars(id, targetStarCount);
        Log::Info("[DEBUG] {0} → {1} modunda {2} yıldız submit edildi", id, PlayerSave().selectedDifficulty,
                  targetStarCount);
    }
    // Saved once after the loop and not once for each level.
    SaveProgress();

    // The star track may be missing from the scene. The stars are saved by then, so only the
    // refresh is skipped.
    if (StarRewardPanelUIController* track = StarRewardPanelUIController::Instance()) {
        track->RefreshUI();
        Log::Info("[DEBUG] Reward UI güncellendi.");
    } else {
        Log::Warning("[DEBUG] Reward UI bulunamadı.");
    }
}

void ChestTestUI::FillAllSlots() const {
    // The slots are fixed at 0, 1 and 2, whatever slotIndex says.
    Chests().PlaceNewChest(0, bronzeChestID);
    Chests().PlaceNewChest(1, silverChestID);
    Chests().PlaceNewChest(2, goldChestID);
}

void ChestTestUI::AddBronze() const { Chests().PlaceNewChest(slotIndex, bronzeChestID); }
void ChestTestUI::AddSilver() const { Chests().PlaceNewChest(slotIndex, silverChestID); }
void ChestTestUI::AddGold() const { Chests().PlaceNewChest(slotIndex, goldChestID); }

void ChestTestUI::ForceReady() const {
    if (ChestSaveData* slot = FindSlot(slotIndex)) {
        MakeReady(*slot);
        Chests().RefreshAllSlots();
    }
}

void ChestTestUI::ForceAllReady() {
    std::ranges::for_each(PlayerSave().chestSlots, MakeReady);
    Chests().RefreshAllSlots();
}

void ChestTestUI::SimulateOfflineSeconds(float seconds) const {
    if (ChestSaveData* slot = FindSlot(slotIndex)) {
        // The start is counted back from now, not from its old value: 60 seconds at 12:00:00 UTC
        // gives 11:59:00. It must be set before UpdateOfflineTimers, which works from the saved
        // slots, and the refresh comes last to show the result.
        slot->startTicks = Clock::UtcNow().AddSeconds(-seconds).Ticks();
        Chests().UpdateOfflineTimers();
        Chests().RefreshAllSlots();
    }
}

void ChestTestUI::PrintSlotState() const {
    if (const ChestSaveData* slot = FindSlot(slotIndex)) {
        Log::Info("[Slot {0}] ChestID: {1}, State: {2}, Remaining: {3}", slotIndex, slot->chestID, slot->state,
                  slot->remainingTime);
    }
}

void ChestTestUI::PrintAllSlotStates() {
    for (int index = 0; const ChestSaveData& slot : PlayerSave().chestSlots) {
        Log::Info("[Slot {0}] chestID={1}, state={2}, remainingTime={3}", index++, slot.chestID, slot.state,
                  slot.remainingTime);
    }
}

// Goes from resource id to resource, from resource to chest, and from chest to the first slot that
// takes it. Each step logs what it found, so the log shows where the chain broke.
void BossRushDebugTest::TryConvertResourceToChest() const {
    const ResourceTypeSO* resource = MetaSaveManager::Instance()->resourceDataBase->GetByID(testResourceID);
    if (!resource) {
        Log::Error("[TEST] ResourceTypeSO not found for ID: {0}", testResourceID);
        return;
    }
    Log::Info("[TEST] Found resource: {0}", resource->resourceName);

    const ChestDataSO* chest = Chests().GetChestByResource(*resource);
    if (!chest) {
        Log::Error("[TEST] No ChestData matches ResourceTypeSO: {0}", resource->AssetName());
        return;
    }
    Log::Info("[TEST] Found chestDef: {0}", chest->chestID);

    const std::vector<ChestSaveData>& slots = PlayerSave().chestSlots;
    for (int i = 0; i < Count(slots); ++i) {
        // A chest is placed only in an empty slot, because the state is tested first. If
        // PlaceNewChest refuses, the loop tries the next one, so the warning below also appears
        // when every empty slot was refused.
        if (slots[i].state == ChestState::Empty && Chests().PlaceNewChest(i, chest->chestID)) {
            Log::Info("[TEST] Placed chest {0} into slot {1}", chest->chestID, i);
            return;
        }
    }
    Log::Warning("[TEST] No empty chest slot found.");
}

void SimpleConverter::ConvertOnce() const {
    // The wallet is checked first, so without one neither a save nor a conversion is tried.
    if (!ResourceManager::Instance()) {
        Log::Warning("ResourceManager yok.");
    } else if (!conversionSO) {
        SaveProgress();
    } else if (const Result<> converted = conversionSO->TryConvert(batchCount, checkCapacity)) {
        Log::Info("OK (SO): x{0} dönüşüm uygulandı.", batchCount);
    } else {
        Log::Warning("HATA (SO): {0}", converted.Error());
    }
}

} // namespace orsk::dev
