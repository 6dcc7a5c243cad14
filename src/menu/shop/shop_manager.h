#pragma once

#include "engine/scene/singleton.h"
#include "engine/time/date_time.h"
#include "menu/shop/shop_catalog.h"

namespace orsk {

class Label;
class PriceButton;
class ScrollList;
class ToneButton;
class Widget;

/// One of the shop's tabs, lit while it is the current one.
class ShopTabButton final : public Component {
public:
    Ref<ToneButton> button;

    void SetActive(bool current) const;
};

/// The shop: fills its grid for the chosen tab, opens the timed shops, and keeps the badge "ChestAvailable".
class ShopManager final : public Singleton<ShopManager> {
public:
    static constexpr float CHEST_NOTIFICATION_CHECK_INTERVAL = 1;

    Ref<const ShopCatalog> catalog;
    Ref<Widget> shopPanel;
    Ref<ScrollList> list;
    Ref<ShopTabButton> gemTabButton;
    /// Swallows taps while it is active.
    Ref<Widget> tapGuard;
    Ref<Widget> goldTimedOfferPage, energyTimedOfferPage;

    // Each bar shows with its own tab alone.
    Ref<Widget> dailyOffersBar, chestBar;
    Ref<Label> dailyOffersCountdownText, chestRefreshTimerText;
    Ref<PriceButton> dailyOffersRefreshButton;

    Routine Innit();
    /// It always opens on the gems.
    void ToggleShopPanel();
    void OpenGoldTimedOfferPage() const { ShowTimedPage(*goldTimedOfferPage); }
    void OpenEnergyTimedOfferPage() const { ShowTimedPage(*energyTimedOfferPage); }

    /// Moves the highlight, and no more.
    void SetActiveTab(ShopTabButton& newTab);
    void ShowGems();
    void ShowGold();
    void ShowShards();
    void ShowChapters();
    void ShowDailyOffers();
    void ShowChests();

    static int GetDailyOfferRefreshPrice();
    static void OnDailyOffersRefreshClicked();

    void RefreshChestShopItems() const;
    bool CheckChestAvailability() const;
    void UpdateChestNotification() const;
    /// "1h 05m", "2m 03s" or "59s".
    static std::string FormatChestRefreshTime(TimeSpan left);

private:
    void Update() override;
    void ShowTimedPage(const Widget& page) const;
    /// Empties the grid and shapes it for that many cards. `bar` is the tab's own, if it has one.
    void BeginTab(int cards, const Widget* bar = nullptr) const;
    void PopulateShop(const ShopCatalog::List<ShopProductBaseSO>& products) const;
    void PopulateDiamondShop(const ShopCatalog::List<ShopSingleProductSO>& offers, Color frame) const;
    void OnDailyOffersChanged();
    void OnResourceChanged(const ResourceTypeSO& resource, int change) const;

    Ref<ShopTabButton> currentTab;
};

} // namespace orsk
