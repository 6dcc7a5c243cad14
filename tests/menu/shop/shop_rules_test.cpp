/*
 * Checks the shop's rules without opening a screen: the daily offer slots, the choice and payout
 * of offers, the starter pack's button and the countdown texts. Most tests prepare the save, the
 * wallet or a config asset, call a manager, and read the save and the wallet back. What is due
 * depends on the clock, so the order of each clock move and the call after it matters. The daily
 * slots are filled from the config, so a test edits that before the call that fills them.
 */
#include "engine/time/clock.h"
#include "menu/offers/offer_entries.h"
#include "menu/offers/offer_manager.h"
#include "menu/quests/quest_panel.h"
#include "menu/shop/daily_offers.h"
#include "menu/shop/shop_manager.h"
#include "progress/badges/badges.h"
#include "support/save_test.h"

#include <set>

namespace orsk {

namespace {

class DailyOffersTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        config = Assets::Get<DailyOfferConfigSO>("DailyOffers");
        offers = NewObject("Offers").Add<DailyOffersManager>(*config);
    }

    static std::vector<DailyOfferSlotData>& Slots() { return DailyOffersManager::SaveData().slots; }

    Ref<DailyOfferConfigSO> config;
    Ref<DailyOffersManager> offers;
};

TEST_F(DailyOffersTest, ASlotSellsOnceAPeriodAndStaysUnlocked) {
    // A single pool entry makes the deal predictable: two TraitRune for 70 Gold in whichever slot
    // is filled from it.
    config->resourcePool = {{Wallet().GetByID("TraitRune"), 1, {2, 2}, CurrencyPreference::GoldOnly, {70, 70}}};
    Wallet().Set(Wallet().GetByID("Gold"), config->slotConfigs[4].unlockPrice + 200);
    offers->Initialize();
    // The first round finds the slot locked and only unlocks it, the second buys, and the third
    // finds it sold. The unlock uses up its own price, and 200 - 70 leaves 130.
    for (int press = 0; press < 3; ++press) {
        offers->PurchaseOffer(4);
        offers->UnlockSlot(4);
    }
    EXPECT_EQ(Held("Gold"), 130);
    EXPECT_EQ(Held("TraitRune"), 2);

    // After 23.9 hours the period is still running, so Initialize keeps the sold slot. The manual
    // refresh is priced one above the Diamond held, so it is refused and must not restock the slot
    // either.
    Clock::Move(TimeSpan::FromHours(23.9));
    offers->Initialize();
    offers->ManualRefresh(Held("Diamond") + 1);
    EXPECT_TRUE(Slots()[4].isPurchased);
    // The last 0.1 hour completes the 24. Slot 4 sells again without a second unlock, 130 - 70 =
    // 60, and slot 0 is then refused because 60 does not cover 70.
    Clock::Move(TimeSpan::FromHours(0.1));
    offers->Initialize();
    offers->PurchaseOffer(4);
    offers->PurchaseOffer(0);
    EXPECT_EQ(Held("Gold"), 60);
    EXPECT_EQ(Held("TraitRune"), 4);
}

TEST_F(DailyOffersTest, EveryOwnedTowersScrollIsOfferedBeforeAnyIsRepeated) {
    config->resourcePool = {{Wallet().GetByID("TowerStack"), 1}};
    PlayerSave().towers.Clear();
    PlayerSave().towerInstances.Clear();
    for (const char* id : {"Archer", "Bomber", "TeslaTower"}) {
        PlayerSave().towerInstances[id].DefinitionID = id;
    }
    for (int refresh = 0; refresh < 10; ++refresh) {
        offers->ForceRefresh();
        // Three owned towers meet three slots, so three distinct ids mean that none came twice too
        // early. Slot 5 can then only repeat one of them.
        const std::set first{Slots()[0].offeredResourceID, Slots()[1].offeredResourceID, Slots()[2].offeredResourceID};
        EXPECT_EQ(first.size(), 3u);
        EXPECT_TRUE(first.contains(Slots()[5].offeredResourceID));
    }
}

TEST_F(DailyOffersTest, ASavedSlotThatTheContentNoLongerCoversChargesNothing) {
    offers->Initialize();
    Give("Diamond", 1000);
    const int diamonds = Held("Diamond");
    Slots()[0] = {0, true, false, "Retired", 1, "Diamond", 10};
    config->slotConfigs.pop_back();
    offers->PurchaseOffer(0);
    offers->UnlockSlot(5);
    offers->PurchaseOffer(9);
    // With nothing to fill a slot from, a refresh must neither charge nor wipe the offers already
    // there, which is why slot 0 still holds "Retired" at the end.
    config->resourcePool.clear();
    offers->ManualRefresh(10);
    offers->ForceRefresh();
    EXPECT_EQ(Held("Diamond"), diamonds);
    EXPECT_EQ(Slots()[0].offeredResourceID, "Retired");
}

using OfferTest = SaveTest;

TEST_F(OfferTest, TheBestIsChosenBySegmentThenPriceAndATakenOneIsGone) {
    using enum PlayerSegment;
    const auto best = [](PlayerSegment segment, int level) {
        PlayerSave().playerSegment = segment;
        PlayerSave().playerLevel = level;
        const OfferDefinitionSO* offer = OfferManager::GetCurrentOffer();
        return offer ? offer->ProductID : "";
    };
    EXPECT_EQ(best(Starter, 1), "");
    PlayerSave().tutorialMetaCompleted = true;
    EXPECT_EQ(best(Starter, 20), "starter_pack_3day");
    EXPECT_EQ(best(Whale, 20), "offer_high_king");
    EXPECT_EQ(best(Dolphin, 2), "");
    EXPECT_EQ(best(Dolphin, 20), "offer_shield_bearer");
    OfferManager::Take(*OfferManager::GetCurrentOffer());
    EXPECT_EQ(best(Dolphin, 20), "offer_thunder");

    OfferManager::Take(*OfferManager::GetOfferByID("starter_pack_3day"));
    EXPECT_EQ(best(Starter, 1), "");
    // A day later the pack's next day is due, and that goes ahead of segment and level: a Dolphin
    // of level 1 now gets the starter pack.
    Clock::Move(TimeSpan::FromDays(1));
    EXPECT_EQ(best(Dolphin, 1), "starter_pack_3day");
}

TEST_F(OfferTest, EachDayIsDueADayAfterTheLastClaim) {
    const auto claimAfter = [this](double hours) {
        Relaunch();
        Clock::Move(TimeSpan::FromHours(hours));
        OfferManager::ClaimDueDay(*OfferManager::GetOfferByID("starter_pack_3day"), "test");
        return Held("SilverKey") + Held("GoldKey");
    };
    OfferManager::Take(*OfferManager::GetOfferByID("starter_pack_3day"));
    // The wait runs from the last claim, not from the purchase. 23 + 40 = 63 hours pay one day,
    // not two; 23 more pay nothing, and 1 more makes the 24. Once the last day is paid its record
    // is gone, so 48 hours add nothing.
    EXPECT_EQ(claimAfter(23), 0);
    EXPECT_EQ(claimAfter(40), 1);
    EXPECT_EQ(claimAfter(23), 1);
    EXPECT_EQ(claimAfter(1), 2);
    EXPECT_EQ(claimAfter(48), 2);
    EXPECT_TRUE(PlayerSave().multiDayOffers.IsEmpty());
}

TEST_F(OfferTest, EveryPaymentFindsItsDayMarkedAlready) {
    // What a save made by a wallet listener would hold: taken, and the day that is being paid.
    std::set<int> heard;
    // Packs two facts into one number: 10 if the offer is listed as purchased, plus the day its
    // record holds. A record already removed counts as the final day. On day 2 each wallet change
    // must therefore read 12, and one heard before the marking would add another value to the set.
    Wallet().OnResourceChanged.Add(Wallet(), [&heard] {
        const MultiDayOfferProgress* progress = PlayerSave().multiDayOffers.Find("starter_pack_3day");
        heard.insert(PlayerSave().purchasedOfferIds.Contains("starter_pack_3day") * 10 +
                     (progress ? progress->currentDay : OfferDefinitionSO::Days));
    });
    const OfferDefinitionSO& pack = *OfferManager::GetOfferByID("starter_pack_3day");
    for (int day = 1; day <= OfferDefinitionSO::Days; ++day) {
        heard.clear();
        day == 1 ? OfferManager::Take(pack) : OfferManager::ClaimDueDay(pack, "test");
        EXPECT_EQ(heard, std::set{10 + day});
        Clock::Move(TimeSpan::FromDays(1));
    }
}

TEST_F(OfferTest, TheStarterPackButtonCatchesUpHalfASecondInAndWheneverItIsShown) {
    StarterPackMetaButton& button = NewObject("StarterPack").Add<StarterPackMetaButton>();
    const auto take = [&button] { OfferManager::Take(*OfferManager::GetOfferByID(button.starterPackOfferId)); };
    Step(3);
    EXPECT_TRUE(button.object.IsActive());
    EXPECT_TRUE(MetaNotificationManager::IsActive("StarterPack"));

    // Taken and paid out, as a load or another screen may leave it.
    take();
    PlayerSave().multiDayOffers.Clear();
    Advance(0.5f);
    EXPECT_FALSE(button.object.IsActive());
    EXPECT_FALSE(MetaNotificationManager::IsActive("StarterPack"));

    // A reset while it is hidden shows it again as soon as it is shown.
    button.object.SetActive(true);
    EXPECT_FALSE(button.object.IsActive());
    PlayerSave().purchasedOfferIds.Remove(button.starterPackOfferId);
    // The button looks at the save when it becomes active, so it is switched off and on after the
    // offer is given back.
    button.object.SetActive(false);
    button.object.SetActive(true);
    EXPECT_TRUE(button.object.IsActive());
    EXPECT_TRUE(MetaNotificationManager::IsActive("StarterPack"));
}

using ShopCountdownTest = EngineTest;

TEST_F(ShopCountdownTest, ReadsAsAPlayerExpects) {
    const DateTime tuesday(2030, 1, 8, 9);
    // This is a Saturday noon. Weekly quests renew at Monday midnight, 1 day and 12 hours away,
    // and daily ones at the next midnight. A daily stamp from Tuesday is overdue, so it has no
    // time left to show.
    Clock::Set(DateTime(2030, 1, 12, 12));
    EXPECT_EQ(QuestPanelView::RenewalCountdown(QuestScope::Weekly, tuesday), "1d 12:00:00");
    EXPECT_EQ(QuestPanelView::RenewalCountdown(QuestScope::Daily, Clock::UtcNow()), "12:00:00");
    EXPECT_EQ(QuestPanelView::RenewalCountdown(QuestScope::Daily, tuesday), "Refreshing soon...");
    EXPECT_EQ(QuestPanelView::RenewalCountdown(QuestScope::Weekly, DateTime::Never()), "Refreshing soon...");
    EXPECT_EQ(ShopManager::FormatChestRefreshTime(TimeSpan::FromHours(26)), "26h 00m");
    EXPECT_EQ(ShopManager::FormatChestRefreshTime(TimeSpan::FromSeconds(123)), "2m 03s");
}

} // namespace

} // namespace orsk
