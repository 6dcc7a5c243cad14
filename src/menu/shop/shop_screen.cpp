/*
 * Builds the widgets of the shop and the two timed shops and hands them to the objects that run
 * them. BuildShop adds the managers first, then the pages, and last binds the home screen's
 * buttons. The builders store what they make in fields of ShopManager and the controllers, which
 * use them without a null check, so each must be filled before its first use. The cards of the
 * main grid come later, from ShopManager, when a tab is shown.
 */
#include "menu/shop/shop_screen.h"

#include "core/resources/resource_database.h"
#include "menu/home/home_screen.h"
#include "menu/home/resource_bar.h"
#include "menu/key_chests/key_chest_manager.h"
#include "menu/shop/daily_offers.h"
#include "menu/shop/shop_item.h"
#include "menu/shop/shop_manager.h"
#include "menu/shop/timed_shops.h"
#include "progress/badges/badges.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"

namespace orsk {

namespace {

/// Returns the label of the time.
Label& AddTimer(Object& parent, std::string_view caption) {
    Box& pill = AddPill(parent, "Timer");
    AddIcon(pill, "Icon", "clock");
    AddLabel(pill, "Caption", caption, TextStyle::Muted);
    return AddLabel(pill, "Time", {}, TextStyle::Strong).Width(160);
}

/// One of the usual size would hide the sign of a plus button.
void AddSmallBadge(Object& button, std::string key) {
    Widget& dot = *AddBadge(button, std::move(key)).redDotIcon->Get<Widget>();
    dot.object.SetLocalScale(0.7f);
    dot.SetOffset({18, 24});
}

void AddHeader(Page& page, ShopManager& shop) {
    // Both bars start hidden, and ShopManager::BeginTab shows the one that belongs to the tab. The
    // wallet counters sit outside them and so stay for every tab.
    shop.dailyOffersBar = AddRow(page.header, "DailyOffersBar").Inactive();
    shop.dailyOffersCountdownText = AddTimer(*shop.dailyOffersBar, "New offers");
    shop.dailyOffersRefreshButton = AddPriceButton(*shop.dailyOffersBar, "Refresh", "Refresh", Tone::Premium);
    shop.dailyOffersRefreshButton->Does(ShopManager::OnDailyOffersRefreshClicked);

    shop.chestBar = AddRow(page.header, "ChestBar").Inactive();
    shop.chestRefreshTimerText = AddTimer(*shop.chestBar, "Adverts renew");

    AddWalletCounter(page.header, ResourceIds::Gold);
    AddWalletCounter(page.header, ResourceIds::Diamond);
}

void AddShopTabs(Page& page, ShopManager& shop) {
    Box& row = AddBox(page.body, "Tabs", WellPaint(Theme::Get().radius * 1.3f)).Row(6).Padding(8).FillWidth();
    const auto add = [&](const char* name, const char* text, Picture icon,
                         void (ShopManager::*show)()) -> ShopTabButton& {
        ToneButton& button = AddButton(row, name, text).WithIcon(icon).Flex();
        auto& tab = button.object.Add<ShopTabButton>();
        tab.button = button;
        tab.SetActive(false);
        // A press needs both actions: SetActiveTab lights the tab but leaves the grid alone, and
        // the Show method fills the grid but leaves the highlight alone.
        button.Does([self = Ref(tab)] { ShopManager::Instance()->SetActiveTab(*self); }).Does(shop, show);
        return tab;
    };
    // Only this tab is kept, because ToggleShopPanel lights it each time the shop opens.
    shop.gemTabButton = add("GemsTab", "Gems", "diamond", &ShopManager::ShowGems);
    add("GoldTab", "Gold", "gold_pile", &ShopManager::ShowGold);
    add("ShardsTab", "Shards", "shard_thor", &ShopManager::ShowShards);
    add("DailyTab", "Daily", "calendar", &ShopManager::ShowDailyOffers);
    // The home screen's shop button carries the same badge key, so the one flag set by
    // UpdateChestNotification serves both.
    AddBadge(add("ChestsTab", "Chests", "chest_gold", &ShopManager::ShowChests).object, "ChestAvailable");
    add("PacksTab", "Packs", "gift", &ShopManager::ShowChapters);
}

void AddShopPage(Canvas& canvas, ShopManager& shop) {
    Page& page = AddPage(canvas, "ShopPage", "Shop").ClosedBy(shop, &ShopManager::ToggleShopPanel);
    shop.shopPanel = page;
    AddHeader(page, shop);
    AddShopTabs(page, shop);
    shop.list = AddScrollGrid(page.body, "Wares", "Nothing is for sale here today.");
    shop.list->content.Align(Anchor::Center).CenterRows().Gap(Theme::Get().padding);
    // It belongs to the page and not to the grid, so it survives the clearing in BeginTab and also
    // covers the refresh button in the header.
    shop.tapGuard = AddGroup(page, "TapGuard").Cover().Blocking().Inactive();
}

Dialog& AddTimedPage(Canvas& canvas, TimedShopController& shop, const std::string& name, std::string_view title,
                     Tone tone) {
    const Color frame = Theme::Get().Of(tone);
    Dialog& page = AddDialog(canvas, name, title, 1420);
    Group& cards = AddRow(page.body, "Cards").Gap(Theme::Get().padding);
    // The dialog's name is also the key of its config, so "EnergyShop" loads the TimedShopConfig
    // of that name, and renaming one means renaming the other.
    shop.config = Assets::Get<TimedShopConfig>(name);
    shop.freeRewardItem = AddShopCard(cards, "Gift", frame);
    shop.adRewardItem = AddShopCard(cards, "ForAdvert", frame);
    shop.diamondPurchaseItem = AddShopCard(cards, "ForDiamonds", frame);
    return page;
}

void AddTimedShops(const HomeScreen& home, ShopManager& shop, RewardedAdsButton& adverts) {
    auto& energy = home.systems->Add<EnergyShopController>();
    shop.energyTimedOfferPage = AddTimedPage(*home.dialogs, energy, "EnergyShop", "Energy", Tone::Confirm);
    adverts.energyShopController = energy;

    auto& gold = home.systems->Add<GoldShopController>();
    Dialog& page = AddTimedPage(*home.dialogs, gold, "GoldShop", "Gold", Tone::Action);
    // This field and goldPanel refer to the same dialog: ShopManager opens it as a timed page,
    // while the controller closes it and checks whether its countdown needs new text.
    shop.goldTimedOfferPage = page.ClosedBy(gold, &GoldShopController::ToggleGoldPanel);
    gold.goldPanel = page.object;
    gold.refreshTimerText = AddTimer(page.footer, "Restocks in");
    adverts.goldShopController = gold;
}

} // namespace

void BuildShop(const HomeScreen& home) {
    Object& systems = *home.systems;
    RewardedAdsButton& adverts = BuildAdverts(systems);
    // ShopManager::Innit subscribes through the instances of this manager and the next, so both
    // must exist by the time it runs.
    systems.Add<KeyChestManager>();
    systems.Add<DailyOffersManager>(Assets::Get<DailyOfferConfigSO>("DailyOffers"));
    auto& shop = systems.Add<ShopManager>();
    shop.catalog = Assets::Get<ShopCatalog>("Shop");
    AddShopPage(*home.screens, shop);
    AddTimedShops(home, shop, adverts);

    AddBadge(home.shop->Does(shop, &ShopManager::ToggleShopPanel), "ChestAvailable");
    // The badge keys here and below must match those in the controllers' Rules, under which
    // SetUpCards sets the flags.
    AddSmallBadge(home.energyPlus->Does(shop, &ShopManager::OpenEnergyTimedOfferPage), "EnergyFree");
    AddSmallBadge(home.goldPlus->Does(shop, &ShopManager::OpenGoldTimedOfferPage), "GoldFree");
    home.diamondPlus->Does(shop, &ShopManager::ToggleShopPanel);
}

} // namespace orsk
