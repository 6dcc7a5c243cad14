/*
 * Keeps the daily offers in the player's record: makes the slots, draws an offer for each from a
 * weighted pool, and sells or unlocks them. Initialize has to run first, as it creates the slots
 * and draws what is due. Buying, unlocking and the paid refresh all go through Charge, save the
 * result and then fire OnChanged, which Initialize does not. The saved lastRefreshUtc is the time
 * at which the next offers are due, not the time of the last draw.
 */
#include "menu/shop/daily_offers.h"

#include "core/resources/resource_manager.h"
#include "core/rewards/reward_expansion.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/dev_commands.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "progress/analytics/analytics_manager.h"
#include "widgets/rewards/reward_popup.h"
#include "widgets/warnings/warnings.h"

namespace orsk {

namespace {

const ResourceTypeSO* Resource(std::string_view id) { return ResourceManager::Instance()->GetByID(id); }

int Draw(DailyOfferResourceEntry::Range range) { return Random().RangeInclusive(range[0], range[1]); }

/// False, with a word to the player, when the wallet is short.
bool Charge(const ResourceTypeSO& currency, int price, std::string_view reason) {
    ResourceManager& wallet = *ResourceManager::Instance();
    // Nothing is taken when the wallet is short, so a caller can simply return on false.
    if (!wallet.HasEnoughResource(&currency, price)) {
        Log::Info("[DailyOffers] Not enough {0}!", currency.resourceName);
        WarningMessageUI::Ensure().ShowWarning(Format("Not enough {0}!", currency.resourceName));
        return false;
    }
    wallet.Spend(&currency, price, reason);
    return true;
}

/// The towers or spells that the player has, by the older rows or as instances.
IdSet GetContentIDs(bool isTower) {
    IdSet ids;
    const auto addUnlocked = [&ids](const auto& rows) {
        for (const auto& [id, row] : rows) {
            if (row.isUnlocked) {
                ids.Add(id);
            }
        }
    };
    isTower ? addUnlocked(PlayerSave().towers) : addUnlocked(PlayerSave().spells);
    for (const std::string& id : RewardExpansionUtils::GetContentIDs(isTower, true)) {
        ids.Add(id);
    }
    return ids;
}

/// The scroll of one of the player's towers or spells: if possible, one that is not on offer yet.
std::string ExpandGenericScroll(const std::string& genericID, const IdSet& offered) {
    const bool isTower = RewardExpansionUtils::IsTowerScroll(genericID);
    const char* kind = isTower ? "tower" : "spell";
    std::vector<std::string> all;
    for (const std::string& id : GetContentIDs(isTower)) {
        // A tower or spell without a scroll of its own is passed over.
        if (const ResourceTypeSO* scroll = RewardExpansionUtils::GetScrollResourceForContent(id, isTower)) {
            all.push_back(scroll->resourceID);
        }
    }
    // With no scroll to choose from, the generic id goes back unchanged, and the slot offers that
    // resource itself.
    if (all.empty()) {
        Log::Warning("[DailyOffers] No unlocked {0} scrolls found!", kind);
        return genericID;
    }
    // A copy, because the full list is still needed as a fallback. With scrolls A, B and C, and A
    // and B on offer, only C can be picked; once all three are on offer, the pick is from the full
    // list again and one repeats.
    std::vector<std::string> fresh = all;
    std::erase_if(fresh, [&](const std::string& id) { return offered.Contains(id); });
    if (fresh.empty()) {
        Log::Info("[DailyOffers] All {0} scrolls were excluded, resetting exclusion list", kind);
    }
    return Random().Pick(fresh.empty() ? all : fresh);
}

} // namespace

// Returns a reference into the player's record, so what is changed through it is part of the next
// save.
DailyOffersSaveData& DailyOffersManager::SaveData() { return PlayerSave().dailyOffers; }

void DailyOffersManager::Created() {
    DevCommands::Add(*this, "DailyOffers/ForceRefresh", [this] { ForceRefresh(); });
    DevCommands::Add(*this, "DailyOffers/PrintDailyOffers", PrintDailyOffers);
}

void DailyOffersManager::Initialize() {
    if (SaveData().slots.empty()) {
        InitializeSlots();
    }
    // The saved time is the due time, so the draw happens once the clock has reached it.
    if (Clock::UtcNow() >= SaveData().lastRefreshUtc) {
        RefreshOffers();
    }
}

void DailyOffersManager::InitializeSlots() const {
    std::vector<DailyOfferSlotData>& slots = SaveData().slots;
    for (const SlotUnlockConfig& rule : Config->slotConfigs) {
        // The count is read before the slot is added, so the indices run 0, 1, 2 and match the
        // positions in slotConfigs. This needs an empty list at the start, which Initialize has
        // checked.
        slots.push_back({.slotIndex = Count(slots), .isUnlocked = rule.unlockedByDefault});
    }
    // Counts as long past, so Initialize goes on to draw the first offers at once. ForceRefresh
    // relies on the same value.
    SaveData().lastRefreshUtc = DateTime::Never();
}

bool DailyOffersManager::CanDraw() const {
    if (Config->resourcePool.empty()) {
        Log::Warning("[DailyOffers] The resource pool is empty: the offers stay as they are.");
        return false;
    }
    return true;
}

void DailyOffersManager::RefreshOffers() const {
    // With nothing to draw, the due time stays as it is too, so the next Initialize tries again.
    if (!CanDraw()) {
        return;
    }
    // Grows with each slot, so a later slot knows what the earlier ones sell. Only the expansion
    // of generic scrolls looks at it: a plain resource can turn up in two slots of one refresh.
    IdSet offered;
    for (DailyOfferSlotData& slot : SaveData().slots) {
        GenerateRandomOffer(slot, offered);
        offered.Add(slot.offeredResourceID);
    }
    // Counted from now and not from the old due time, so a long absence leads to one draw, not
    // several. With 24 hours, offers due on Monday at 8:00 and drawn on Wednesday at 10:00 are
    // next due on Thursday at 10:00. A paid refresh starts a full period as well.
    SaveData().lastRefreshUtc = Clock::UtcNow().AddHours(Config->refreshIntervalHours);
    SaveProgress();
    Log::Info("[DailyOffers] Refreshed! Next refresh: {0}", SaveData().lastRefreshUtc);
}

void DailyOffersManager::GenerateRandomOffer(DailyOfferSlotData& slot, const IdSet& offered) const {
    const DailyOfferResourceEntry& entry = SelectWeightedRandomResource();
    const std::string& id = entry.resource->resourceID;
    // isUnlocked is left alone, so a slot once opened stays open through each refresh.
    slot.isPurchased = false;
    slot.amount = Draw(entry.amountRange);
    slot.offeredResourceID = RewardExpansionUtils::IsGenericScroll(id) ? ExpandGenericScroll(id, offered) : id;

    // An entry that allows both currencies gets one by an even chance. The currency has to be
    // settled before the price, which comes from that currency's range: by default 100 to 500 gold
    // or 10 to 50 diamonds.
    const bool forGold = entry.currencyPreference == CurrencyPreference::Both
                             ? Random().Value() > 0.5f
                             : entry.currencyPreference == CurrencyPreference::GoldOnly;
    slot.currencyType = forGold ? ResourceIds::Gold : ResourceIds::Diamond;
    slot.price = Draw(forGold ? entry.goldPriceRange : entry.diamondPriceRange);
}

const DailyOfferResourceEntry& DailyOffersManager::SelectWeightedRandomResource() const {
    const auto weightOf = [](const DailyOfferResourceEntry& entry) { return float(entry.weight); };
    const DailyOfferResourceEntry* picked = Random().PickWeighted(Config->resourcePool, weightOf);
    // The first entry stands in when the weighted pick returns none. This needs a pool that is not
    // empty, which RefreshOffers has checked through CanDraw.
    return picked ? *picked : Config->resourcePool.front();
}

bool DailyOffersManager::IsSlotValid(int slotIndex) const {
    const std::vector<DailyOfferSlotData>& slots = SaveData().slots;
    // The record and the content can differ in length: with six saved slots and four rules, only 0
    // to 3 pass. The range is tested before the slots are read, and both ids are looked up so that
    // the methods below can dereference them.
    if (slotIndex >= 0 && slotIndex < Min(Count(slots), Count(Config->slotConfigs)) &&
        Resource(slots[slotIndex].offeredResourceID) && Resource(slots[slotIndex].currencyType)) {
        return true;
    }
    Log::Warning("[DailyOffers] Slot {0} has no rule or no known offer, and is skipped.", slotIndex);
    return false;
}

void DailyOffersManager::PurchaseOffer(int slotIndex) {
    if (!IsSlotValid(slotIndex)) {
        return;
    }
    DailyOfferSlotData& slot = SaveData().slots[slotIndex];
    if (!slot.isUnlocked || slot.isPurchased) {
        Log::Warning("[DailyOffers] Slot {0} {1}!", slotIndex, slot.isUnlocked ? "already purchased" : "is locked");
        return;
    }
    // A named object that lives until the method returns, so its scope spans the payment, the
    // goods and the save.
    const PurchaseScope purchase;
    if (!Charge(*Resource(slot.currencyType), slot.price, "daily_offer_purchase")) {
        return;
    }
    const ResourceTypeSO& bought = *Resource(slot.offeredResourceID);
    // The mark and the goods are both set before the save below, which stores them together.
    slot.isPurchased = true;
    ResourceManager::Instance()->Earn(&bought, slot.amount, "daily_offer");
    SaveProgress();

    AnalyticsManager::Design("CORE:META:LTO:PURCHASED");
    ShowReward(bought, slot.amount);
    Log::Info("[DailyOffers] Purchased: {0} x{1}", bought.resourceName, slot.amount);
    // Fired last, when the record is complete, as a listener may read the slots again.
    OnChanged();
}

void DailyOffersManager::UnlockSlot(int slotIndex) {
    if (!IsSlotValid(slotIndex)) {
        return;
    }
    DailyOfferSlotData& slot = SaveData().slots[slotIndex];
    const SlotUnlockConfig& rule = Config->slotConfigs[slotIndex];
    const PurchaseScope purchase;
    // A slot that is already open is not charged a second time.
    if (slot.isUnlocked) {
        Log::Warning("[DailyOffers] Slot {0} already unlocked!", slotIndex);
    } else if (Charge(rule.Currency(), rule.unlockPrice, "daily_offer_unlock")) {
        // The offer behind the lock stays as it was drawn and can now be bought.
        slot.isUnlocked = true;
        SaveProgress();
        Log::Info("[DailyOffers] Slot {0} unlocked!", slotIndex);
        OnChanged();
    }
}

void DailyOffersManager::ManualRefresh(int diamondCost) {
    const ResourceTypeSO& diamond = *Resource(ResourceIds::Diamond);
    const PurchaseScope purchase;
    // The pool is tested before the charge, so the player does not pay for a refresh that would
    // change nothing. RefreshOffers then saves the new offers.
    if (CanDraw() && Charge(diamond, diamondCost, "daily_offer_manual_refresh")) {
        RefreshOffers();
        Log::Info("[DailyOffers] Manual refresh completed! Spent {0} {1}", diamondCost, diamond.resourceName);
        OnChanged();
    }
}

void DailyOffersManager::ForceRefresh() {
    SaveData().lastRefreshUtc = DateTime::Never();
    Initialize();
    // Initialize draws without telling anyone, so the event is sent from here.
    OnChanged();
}

void DailyOffersManager::PrintDailyOffers() {
    Log::Info("Slots: {0}", SaveData().slots.size());
    for (const DailyOfferSlotData& slot : SaveData().slots) {
        Log::Info("Slot {0}: {1} x{2} for {3} {4} | Unlocked: {5} | Purchased: {6}", slot.slotIndex,
                  slot.offeredResourceID, slot.amount, slot.price, slot.currencyType, slot.isUnlocked,
                  slot.isPurchased);
    }
}

} // namespace orsk
