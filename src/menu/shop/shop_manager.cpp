/*
 * Fills one shared grid anew for whichever shop tab is chosen. The Show methods all pass through
 * BeginTab, which empties and shapes the grid and picks the bar above it, before they add their
 * cards. The active bar also records whether the daily offers or the chests are on show, and
 * Update and OnDailyOffersChanged go by it. Changed resources, opened chests and a repeating check
 * all lead to RefreshChestShopItems, which renews the cards and the chest badge.
 */
#include "menu/shop/shop_manager.h"

#include "core/resources/resource_manager.h"
#include "engine/time/clock.h"
#include "menu/key_chests/key_chest_manager.h"
#include "menu/shop/daily_offer_slot.h"
#include "menu/shop/daily_offers.h"
#include "menu/shop/shop_item.h"
#include "menu/shop/timed_shops.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/badges/badges.h"
#include "progress/online/remote_config_manager.h"
#include "widgets/kit.h"

#include <algorithm>

namespace orsk {

namespace {

constexpr Vec2 DefaultCellSize{400, 680};
constexpr int DefaultConstraintCount = 4;
constexpr Vec2 DailyOffersCellSize{830, 214};
constexpr int DailyOffersConstraintCount = 2;
/// Longer than the gap of a double tap.
constexpr float TapGuardSeconds = 0.4f;

// Picks the card by the product's dynamic type: the cast yields null for anything that is not a
// single product, and that gets a pack's card. Callers need only the ShopCard base, so one list
// may mix both kinds.
ShopCard& AddCardFor(Object& grid, const ShopProductBaseSO& product) {
    const Theme& theme = Theme::Get();
    if (const auto* single = dynamic_cast<const ShopSingleProductSO*>(&product)) {
        const Tone tone = single->shopProductType == ShopProductType::Diamond ? Tone::Premium : Tone::Action;
        return AddShopCard(grid, product.ProductID, theme.Of(tone));
    }
    return AddPackCard(grid, product.ProductID, theme.Of(Tone::Magic));
}

} // namespace

void ShopTabButton::SetActive(bool current) const { Tabs::ShowChosen(*button, current); }

Routine ShopManager::Innit() {
    ResourceManager::Instance()->OnResourceChanged.Add(*this, &ShopManager::OnResourceChanged);
    KeyChestManager::Instance()->OnChestOpened.Add(*this, &ShopManager::RefreshChestShopItems);
    DailyOffersManager::Instance()->OnChanged.Add(*this, &ShopManager::OnDailyOffersChanged);
    // Adverts come back with the passing of time, so this check looks again each second instead of
    // waiting for one of the signals above.
    Every(CHEST_NOTIFICATION_CHECK_INTERVAL, [this] { RefreshChestShopItems(); });
    co_await NextFrame();
}

void ShopManager::ToggleShopPanel() {
    shopPanel->SetActive(!shopPanel->IsActiveSelf());
    if (shopPanel->IsActiveSelf()) {
        AnalyticsManager::Design("IAP:SHOP:Clicked");
        // SetActiveTab moves only the highlight, so the grid has to be filled separately. Opening
        // thus logs the gem tab's event after the shop's own.
        SetActiveTab(*gemTabButton);
        ShowGems();
        UpdateChestNotification();
    }
}

void ShopManager::ShowTimedPage(const Widget& page) const {
    goldTimedOfferPage->SetActive(goldTimedOfferPage == &page);
    energyTimedOfferPage->SetActive(energyTimedOfferPage == &page);
}

void ShopManager::SetActiveTab(ShopTabButton& newTab) {
    if (currentTab) {
        currentTab->SetActive(false);
    }
    currentTab = newTab;
    newTab.SetActive(true);
}

void ShopManager::BeginTab(int cards, const Widget* bar) const {
    // Without a bar both comparisons are false and both bars hide. This must be settled before the
    // caller runs Update, which chooses its text by the active bar.
    const bool daily = dailyOffersBar == bar;
    dailyOffersBar->SetActive(daily);
    chestBar->SetActive(chestBar == bar);
    list->Clear();
    list->ScrollToStart();

    Layout& grid = list->content.EditLayout();
    grid.cell = daily ? DailyOffersCellSize : DefaultCellSize;
    // The lower bound keeps one column for an empty list. Three products give 3 columns and nine
    // give 4, while six daily slots give 2. The padding below goes by the number of cards, not of
    // columns.
    grid.columns = Clamp(cards, 1, daily ? DailyOffersConstraintCount : DefaultConstraintCount);
    grid.padding = {cards < 4 ? 200.f : 70.f, Theme::Get().gap};
}

void ShopManager::PopulateShop(const ShopCatalog::List<ShopProductBaseSO>& products) const {
    BeginTab(Count(products));
    for (const ShopProductBaseSO* product : products) {
        AddCardFor(list->content, *product).SetupUnlimited(*product);
    }
}

void ShopManager::PopulateDiamondShop(const ShopCatalog::List<ShopSingleProductSO>& offers, Color frame) const {
    BeginTab(Count(offers));
    for (const ShopSingleProductSO* offer : offers) {
        AddShopCard(list->content, offer->ProductID, frame).Setup(*offer, ShopItemType::DiamondPurchase);
    }
}

void ShopManager::ShowGems() {
    PopulateShop(catalog->gemProducts);
    AnalyticsManager::Design("IAP:SHOP:GEMClicked");
}

void ShopManager::ShowGold() {
    PopulateDiamondShop(catalog->goldProducts, Theme::Get().Of(Tone::Action));
    AnalyticsManager::Design("IAP:SHOP:GOLDClicked");
}

void ShopManager::ShowShards() {
    PopulateDiamondShop(catalog->shardOffers, Theme::Get().Of(Tone::Magic));
    AnalyticsManager::Design("IAP:SHOP:SHARDClicked");
}

void ShopManager::ShowChapters() { PopulateShop(catalog->chapterPacks); }

void ShopManager::ShowDailyOffers() {
    DailyOffersManager& offers = *DailyOffersManager::Instance();
    // This runs before BeginTab shows the bar. On coming from another tab, a change announced
    // meanwhile is therefore ignored by OnDailyOffersChanged and does not fill the grid twice.
    offers.Initialize();
    const std::vector<DailyOfferSlotData>& slots = DailyOffersManager::SaveData().slots;
    BeginTab(Count(slots), dailyOffersBar);
    for (int index = 0; index < Count(slots); ++index) {
        // A slot that is not valid is skipped, but the others keep their numbers: if slot 1 drops
        // out, the next card is Offer_2 with slotConfigs[2]. The columns were still counted from
        // all slots.
        if (offers.IsSlotValid(index)) {
            AddDailyOfferSlot(list->content, Format("Offer_{0}", index))
                .Setup(slots[index], index, offers.Config->slotConfigs[index]);
        }
    }
    dailyOffersRefreshButton->SetPrice("diamond", GetDailyOfferRefreshPrice());
    Update();
    AnalyticsManager::Design("IAP:SHOP:DAILYOFFERSClicked");
}

void ShopManager::OnDailyOffersChanged() {
    if (dailyOffersBar->IsActive()) {
        ShowDailyOffers();
        // What is under the finger now costs something too: the next refresh, or the offer that was just unlocked.
        tapGuard->SetActive(true);
        AfterReal(TapGuardSeconds, [this] { tapGuard->SetActive(false); });
    }
}

// The button's label and the refresh itself both ask here, so the price shown and the price passed
// on have one source.
int ShopManager::GetDailyOfferRefreshPrice() { return RemoteConfigManager::GetInt("daily_offer_refresh_price", 50); }

void ShopManager::OnDailyOffersRefreshClicked() {
    DailyOffersManager::Instance()->ManualRefresh(GetDailyOfferRefreshPrice());
}

void ShopManager::ShowChests() {
    BeginTab(Count(catalog->chestConfigs), chestBar);
    for (const KeyChestConfigSO* chest : catalog->chestConfigs) {
        AddShopCard(list->content, chest->chestID, chest->glow)
            .SetupChest(*chest, KeyChestManager::Instance()->AdService);
    }
    Update();
    UpdateChestNotification();
    AnalyticsManager::Design("IAP:SHOP:CHESTSClicked");
}

void ShopManager::RefreshChestShopItems() const {
    // Gold and shard cards are ShopItemUI too, so the walk also reaches them while their tab is
    // open, and RefreshChestButtonStates must bear a card without a chest.
    for (ShopItemUI& card : list->object.GetAllInChildren<ShopItemUI>()) {
        card.RefreshChestButtonStates();
    }
    UpdateChestNotification();
}

bool ShopManager::CheckChestAvailability() const {
    return std::ranges::any_of(catalog->chestConfigs, [](const KeyChestConfigSO* chest) {
        return !KeyChestManager::Instance()->GetAvailableStrategies(*chest).empty();
    });
}

void ShopManager::UpdateChestNotification() const {
    MetaNotificationManager::SetFlag("ChestAvailable", CheckChestAvailability());
}

void ShopManager::OnResourceChanged(const ResourceTypeSO& resource, int /*change*/) const {
    // The size of the change does not matter, because availability is worked out again from the
    // current state. Resources that pay for no chest are passed over.
    if (std::ranges::any_of(catalog->chestConfigs, [&](const auto& chest) { return chest->IsPaidWith(resource); })) {
        RefreshChestShopItems();
    }
}

std::string ShopManager::FormatChestRefreshTime(TimeSpan left) {
    // Whole days count into the hours: 26 hours and 5 minutes give "26h 05m". Under one hour, or
    // for an instant already past, ShortDuration takes over.
    const int hours = static_cast<int>(left.TotalHours());
    return hours > 0 ? Format("{0}h {1:D2}m", hours, left.Minutes()) : ShortDuration(left);
}

void ShopManager::Update() {
    if (dailyOffersBar->IsActive()) {
        dailyOffersCountdownText->SetText(RestockCountdown(DailyOffersManager::SaveData().lastRefreshUtc));
    } else if (chestBar->IsActive()) {
        const std::optional<DateTime> refresh = KeyChestManager::GetChestAdRefreshTime();
        chestRefreshTimerText->SetText(refresh ? FormatChestRefreshTime(*refresh - Clock::UtcNow()) : "READY");
    }
}

} // namespace orsk
