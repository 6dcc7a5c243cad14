#pragma once

#include "core/save/id_set.h"
#include "core/save/save_records.h"
#include "engine/scene/singleton.h"
#include "menu/shop/shop_catalog.h"

namespace orsk {

/// The daily offers: a few slots that each sell one thing drawn from a pool, once in each period.
///
/// Offers that are due are drawn only when their tab is filled.
class DailyOffersManager final : public Singleton<DailyOffersManager> {
public:
    explicit DailyOffersManager(const DailyOfferConfigSO& config) : Config(config) {}

    const Ref<const DailyOfferConfigSO> Config;
    /// A slot was bought or unlocked, or the player paid for new offers.
    Event<> OnChanged;

    static DailyOffersSaveData& SaveData();

    /// Makes the slots if there are none, and draws new offers if they are due.
    void Initialize();
    void PurchaseOffer(int slotIndex);
    void UnlockSlot(int slotIndex);
    void ManualRefresh(int diamondCost);
    /// False, with a warning, for a saved slot that the content no longer covers.
    bool IsSlotValid(int slotIndex) const;

    void ForceRefresh();
    static void PrintDailyOffers();

private:
    void Created() override;
    void InitializeSlots() const;
    void RefreshOffers() const;
    /// False, with a warning, while the pool has nothing to draw.
    bool CanDraw() const;
    /// `offered` holds the ids drawn so far in this refresh.
    void GenerateRandomOffer(DailyOfferSlotData& slot, const IdSet& offered) const;
    const DailyOfferResourceEntry& SelectWeightedRandomResource() const;
};

} // namespace orsk
