/*
 * Runs the row of chest slots, whose entries live in the player's save and are drawn by one widget
 * each. A placed chest is Locked, or Queued while another unlocks; then it goes through Unlocking
 * and ReadyToOpen, and opening it empties the slot. CheckChestData has to run first, because it
 * creates the entries that the other methods index. While a countdown runs, its widget reports the
 * time left, and UpdateOfflineTimers later takes off the time that the widget missed.
 */
#include "menu/chests/chest_manager.h"

#include "core/resources/resource_manager.h"
#include "core/save/clock_guard.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "core/save/save_settings.h"
#include "engine/application.h"
#include "engine/dev_commands.h"
#include "engine/time/clock.h"
#include "menu/chests/chest_data.h"
#include "menu/chests/chest_popups.h"
#include "menu/chests/chest_slot.h"
#include "menu/home/home_screen.h"
#include "widgets/kit.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {
namespace {

// The rewards are in the wallet before the pop-up appears, so the pop-up only shows them.
void PayAndShow(const ChestDataSO& kind) {
    RewardPopupController::Ensure().Show(ChestRewardManager::GrantAndReturnRewards(kind.chestID),
                                         Present{kind.icon, kind.openedIcon, kind.glowColor, kind.DisplayName()});
}

// Nothing is paid or stored until the player chooses. The pop-up spends the diamonds before it
// runs the second action, so PayAndShow does not charge. The kind is captured by reference because
// it is a loaded asset, not a slot's data.
void OfferForDiamonds(const ChestDataSO& kind) {
    ChestSlotFullPopupUI::Instance()->Show(
        kind.icon, "Tüm sandık slotların dolu! Bu sandığı açmak için elmas harcayabilir veya iptal edebilirsin.",
        [] { Log::Info("Chest skipped. Nothing registered."); }, [&kind] { PayAndShow(kind); }, kind.fixedOpenAmount);
}

} // namespace

void ChestManager::Created() {
    MetaSaveManager::OnPlacePendingChests.Add(*this, &ChestManager::PlacePendingChestResources);
    App().OnPause.Add(*this, [this](bool paused) {
        if (!paused) {
            Resume();
        }
    });
    DevCommands::Add(*this, "Chests/Add to slot 1", [this] { AddChestToSlot1(); });
    DevCommands::Add(*this, "Chests/Add to slot 2", [this] { AddChestToSlot2(); });
    DevCommands::Add(*this, "Chests/Add to slot 3", [this] { AddChestToSlot3(); });
}

void ChestManager::Resume() {
    // The component can be enabled before BuildChestSlots has filled its lists, so a resume does
    // nothing until CheckChestData has run once.
    if (checked) {
        CheckChestData();
    }
}

void ChestManager::CheckChestData() {
    checked = true;
    // The order matters: entries must exist before the clock is applied to them, and drawing comes
    // last to show the result. A queued chest that starts in the first step is stamped with the
    // current time, so the second takes almost nothing from it.
    EnsureSlots();
    UpdateOfflineTimers();
    RefreshAllSlots();
}

void ChestManager::UpdateOfflineTimers() {
    const DateTime now = Clock::UtcNow();
    // A restored window gets here before the save manager has looked at the clock.
    FollowClock(PlayerSave(), now);
    for (int slot = 0; slot < Count(Slots()); ++slot) {
        ChestSaveData& entry = Slots()[slot];
        if (entry.state == ChestState::Unlocking && !IsInert(slot)) {
            // With 100 s left and a stamp 30 s old, 70 s remain. The stamp then moves to now, so a
            // second call straight after takes off almost nothing.
            entry.remainingTime -= static_cast<float>((now - DateTime(entry.startTicks)).TotalSeconds());
            entry.startTicks = now.Ticks();
            if (entry.remainingTime <= 0) {
                // This also starts the next queued chest with its full duration from now. Time
                // beyond the end of the finished one is not carried over.
                CompleteUnlock(slot);
            }
        }
    }
}

void ChestManager::EnsureSlots() {
    std::vector<ChestSaveData>& entries = PlayerSave().chestSlots;
    // The list grows but never shrinks: 2 entries with 3 widgets become 3, while 5 entries stay 5
    // and Slots leaves the last two out.
    entries.resize(Max(entries.size(), slotUIlist.size()));
    // The chest that it waited for may be one that this version does not know.
    StartNextInLine();
}

void ChestManager::RefreshAllSlots() {
    for (int slot = 0; slot < Count(Slots()); ++slot) {
        RefreshSlot(slot);
    }
}

void ChestManager::RefreshSlot(int index) {
    ChestSlotUI& widget = *slotUIlist[index];
    const ChestSaveData& entry = Slots()[index];
    const ChestDataSO* kind = FindKind(entry.chestID);
    // An unknown kind is drawn as an empty slot, but its entry is left untouched.
    switch (kind ? entry.state : ChestState::Empty) {
    case ChestState::Empty: return widget.SetupEmpty();
    case ChestState::Locked: return widget.SetupLocked(kind->icon, [this, index] { OnChestSlotClicked(index); });
    case ChestState::Queued: return widget.SetupWaiting(kind->icon, "Waiting");
    case ChestState::ReadyToOpen: return widget.SetupReady(kind->icon, [this, index] { OpenChest(index); });
    case ChestState::Unlocking:
        // A chest that is not of the Time type gets 0, to match Accelerate, which refuses it.
        widget.SetSpeedUp(kind->openType == ChestOpenType::Time ? kind->diamondPerSecond : 0);
        // The actions capture the index and look the entry up on each call. A reference to the
        // entry would dangle once EnsureSlots resized the list.
        return widget.SetupUnlocking(
            kind->icon, entry.remainingTime, [this, index] { Accelerate(index); },
            [this, index](float left) { RecordTimeLeft(index, left); }, [this, index] { CompleteUnlock(index); });
    }
}

bool ChestManager::PlaceNewChest(int slot, std::string_view chestID) {
    const ChestDataSO* kind = FindKind(chestID);
    if (!kind) {
        Log::Error("ChestConfigSO bulunamadı: {0}", chestID);
        return false;
    }
    // This comes before the check of the slot number, so a full row leads to the diamond offer
    // whatever slot was asked for. If only the requested slot is taken, the call fails without an
    // offer.
    if (FirstSlot(ChestState::Empty) < 0) {
        OfferForDiamonds(*kind);
        return false;
    }
    if (slot < 0 || slot >= Count(Slots()) || Slots()[slot].state != ChestState::Empty) {
        return false;
    }
    if (FirstSlot(ChestState::Unlocking) >= 0) {
        // A queued entry has no stamp or duration yet; StartUnlock fills them in when its turn
        // comes. A Locked one waits for the player's tap instead.
        Slots()[slot] = {kind->chestID, ChestState::Queued};
    } else {
        Slots()[slot] = {kind->chestID, ChestState::Locked, Clock::UtcNow().Ticks(), kind->openDuration};
    }
    RefreshSlot(slot);
    return true;
}

void ChestManager::PlacePendingChestResources() {
    // A chest that was earned into the wallet leaves it as it takes its slot, and the file has it in one place or the
    // other.
    const PurchaseScope purchase;
    ResourceManager& wallet = *ResourceManager::Instance();
    for (const auto& [resource, held] : ResourceManager::Amounts(wallet.ResourceDictionary())) {
        // A resource that is no chest gets no tries. With 3 chests held and 2 slots free, two are
        // placed and spent, and the third stays in the wallet.
        for (int left = FindKind(resource->resourceID) ? held : 0; left > 0; --left) {
            if (!TryPlaceChestFromResource(*resource)) {
                Log::Info("[ChestManager] No slot available for chest: {0}", resource->AssetName());
                // This leaves the inner loop only; the outer one goes on to the next resource.
                break;
            }
            wallet.Spend(resource, 1, "ChestToSlot");
        }
    }
    SaveProgress();
}

bool ChestManager::TryPlaceChestFromResource(const ResourceTypeSO& resourceType) {
    const ChestDataSO* kind = GetChestByResource(resourceType);
    const int slot = FirstSlot(ChestState::Empty);
    // The test for a free slot keeps PlaceNewChest from making its diamond offer for a chest that
    // can wait in the wallet.
    return kind && slot >= 0 && PlaceNewChest(slot, kind->chestID);
}

const ChestDataSO* ChestManager::GetChestByResource(const ResourceTypeSO& resourceSO) const {
    const auto found = std::ranges::find_if(chestDataList, [&](const ChestDataSO* kind) {
        // Either match is enough. If several kinds match, the first in chestDataList is taken.
        return kind->keyType == &resourceSO || kind->chestID == resourceSO.resourceID;
    });
    return found == chestDataList.end() ? nullptr : found->Get();
}

void ChestManager::OnChestSlotClicked(int slotIndex) {
    // KindIn dereferences the lookup, so the slot must hold a known kind. RefreshSlot binds this
    // click only for such slots.
    const ChestDataSO& kind = KindIn(slotIndex);
    const ChestRewardConfigSO* table = ChestRewardManager::GetRewardConfig(kind.chestID);
    ChestDetailPopupUI::Instance()->Show(
        kind.icon, kind.DisplayName(), kind.openDuration, table ? table->rewards : std::vector<ChestRewardEntry>(),
        [this, slotIndex] { TryStartUnlock(slotIndex); }, [this, slotIndex] { Discard(slotIndex); });
}

void ChestManager::TryStartUnlock(int slotIndex) {
    // If another chest is unlocking, a tapped one stays Locked; it does not join the queue.
    if (FirstSlot(ChestState::Unlocking) < 0) {
        StartUnlock(slotIndex);
    }
}

void ChestManager::StartUnlock(int slot) {
    // The reference is to the asset, not to the slot, so it stays valid when the entry is
    // overwritten below.
    const ChestDataSO& kind = KindIn(slot);
    Slots()[slot] = {kind.chestID, ChestState::Unlocking, Clock::UtcNow().Ticks(), kind.openDuration};
    RefreshSlot(slot);
}

void ChestManager::StartUnlockWithKey(int slot) {
    // The scope covers both the spending and the unlock that it pays for. If the spending fails,
    // the slot is unchanged.
    const PurchaseScope purchase;
    if (ResourceManager::Instance()->Spend(KindIn(slot).keyType, KindIn(slot).keysRequired, "resource_spend")) {
        CompleteUnlock(slot);
    }
}

// The stamp moves by just what was taken off, so the next catch-up counts only the time that the countdown missed.
void ChestManager::RecordTimeLeft(int slot, float seconds) const {
    ChestSaveData& entry = Slots()[slot];
    // When the time left falls from 50 s to 48 s, the stamp moves 2 s ahead. If the countdown then
    // stands still for 10 s, the catch-up takes just those 10 s and leaves 38.
    entry.startTicks += TimeSpan::FromSeconds(double{entry.remainingTime} - seconds).Ticks();
    entry.remainingTime = seconds;
}

void ChestManager::Accelerate(int slot) {
    const ChestDataSO& kind = KindIn(slot);
    if (kind.openType != ChestOpenType::Time) {
        return;
    }
    const PurchaseScope purchase;
    if (!ResourceManager::Instance()->Spend(kind.diamondType, 1, "resource_spend")) {
        Log::Info("Yeterli diamond yok!");
        return;
    }
    float& left = Slots()[slot].remainingTime;
    // The stamp stays put, as no real time has passed. At 60 s a diamond, 100 s become 40; another
    // diamond gives -20, which completes the unlock and sets the time to 0.
    left -= static_cast<float>(kind.diamondPerSecond);
    left <= 0 ? CompleteUnlock(slot) : RefreshSlot(slot);
}

void ChestManager::CompleteUnlock(int slot) {
    // The state must change before StartNextInLine, which would otherwise still find this chest
    // unlocking and start nothing.
    Slots()[slot].state = ChestState::ReadyToOpen;
    Slots()[slot].remainingTime = 0;
    RefreshSlot(slot);
    StartNextInLine();
}

void ChestManager::StartNextInLine() {
    // The queue goes by slot number, not by arrival: with slots 0 and 2 waiting, slot 0 starts
    // first.
    if (const int next = FirstSlot(ChestState::Queued); next >= 0) {
        TryStartUnlock(next);
    }
}

void ChestManager::OpenChest(int slot) {
    const ChestDataSO& kind = KindIn(slot);
    // The slot is emptied before the payout, so the same chest cannot be opened again. The kind is
    // an asset and outlives the entry.
    Discard(slot);
    PayAndShow(kind);
}

void ChestManager::Discard(int slot) {
    Slots()[slot] = {};
    RefreshSlot(slot);
}

// Covers only indexes that have both an entry and a widget, so it is empty until EnsureSlots has
// made entries for a new save. The span points into the saved list and must be fetched again after
// a resize.
std::span<ChestSaveData> ChestManager::Slots() const {
    const std::span entries(PlayerSave().chestSlots);
    return entries.first(Min(entries.size(), slotUIlist.size()));
}

int ChestManager::FirstSlot(ChestState state) const {
    for (int slot = 0; slot < Count(Slots()); ++slot) {
        if (Slots()[slot].state == state && !IsInert(slot)) {
            return slot;
        }
    }
    return -1;
}

bool ChestManager::IsInert(int slot) const {
    return Slots()[slot].state != ChestState::Empty && !FindKind(Slots()[slot].chestID);
}

const ChestDataSO* ChestManager::FindKind(std::string_view chestID) const {
    const auto found = std::ranges::find_if(chestDataList, [&](const auto& kind) { return kind->chestID == chestID; });
    return found == chestDataList.end() ? nullptr : found->Get();
}

void BuildChestSlots(const HomeScreen& home) {
    Group& row = AddRow(*home.chestRow, "ChestSlots");
    ChestManager& manager = row.object.Add<ChestManager>();
    for (const ChestDataSO& kind : Assets::All<ChestDataSO>()) {
        manager.chestDataList.emplace_back(kind);
    }
    // Names count from 1 and slots from 0, so Chest_1 is slot 0.
    for (int slot = 1; slot <= Assets::Get<SaveSettings>("SaveSettings").newPlayer.chestSlots; ++slot) {
        manager.slotUIlist.emplace_back(AddChestSlot(row, Format("Chest_{0}", slot)));
    }
    BuildChestPopups(*home.dialogs);
}

} // namespace orsk
