/*
 * Plays the shop, offer, energy and quest screens through simulated taps and checks that each
 * payment happens once. The fixture brings the game to the home screen with 5000 Gold and 5000
 * Diamond, so expected balances are counted from there. Most purchases go through DoubleTap, which
 * presses the same point twice in quick succession, and the wallet or the save then shows whether
 * the second press did anything. Some tests also call the managers directly, to ask for a payment
 * that the screen would not offer.
 */
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/time/clock.h"
#include "menu/offers/offer_entries.h"
#include "menu/offers/offer_manager.h"
#include "menu/offers/offer_popup.h"
#include "menu/quests/quest_chain.h"
#include "menu/shop/daily_offers.h"
#include "menu/shop/timed_shops.h"
#include "progress/quests/quest_event_router.h"
#include "progress/quests/quest_manager.h"
#include "support/game_test.h"

#include <limits>

namespace orsk {

namespace {

using driver::Player;

class ShopScreensTest : public GameTest {
protected:
    /// On the home screen, rich, and with no pop-up due.
    void SetUp() override {
        Launch();
        MetaSaveManager::EnsureLoaded();
        PlayerSave().tutorialInGameCompleted = PlayerSave().tutorialMetaCompleted = true;
        // Emptying the flow's steps keeps automatic pop-ups from covering the buttons. It acts on
        // this launch's controller, so a test that relaunches can meet pop-ups again.
        Find<MetaPopupFlowController>()->stepBehaviours.clear();
        ASSERT_TRUE(StepUntil([] { return Player::CanTap("Shop"); }));
        for (const char* currency : {"Gold", "Diamond"}) {
            Wallet().Set(Wallet().GetByID(currency), 5000);
        }
    }

    static ResourceManager& Wallet() { return *ResourceManager::Instance(); }
    static int Held(std::string_view id) { return Wallet().GetResourceAmount(Wallet().GetByID(id)); }

    void DoubleTap(std::string_view target) {
        Advance(1);
        ASSERT_TRUE(Player::CanTap(target)) << target;
        // The point is taken once, before the first tap. The second tap then lands on the same
        // spot even if the button has gone or another has taken its place, as a real double tap
        // would.
        const Vec2 point = *driver::See(target).front().reach;
        player.TapAt(point);
        Advance(0.1f);
        player.TapAt(point);
        Advance(1);
    }

    void WatchAdvert() {
        player.WaitUntilVisible("Advert/Collect");
        // Collecting is double-tapped too, so a test that uses this also shows that one advert
        // pays one reward.
        DoubleTap("Advert/Collect");
    }
};

TEST_F(ShopScreensTest, ADoubleTapChargesOnce) {
    player.Tap("Shop");
    player.Tap("DailyTab");
    DoubleTap("Refresh");
    // One refresh costs 50; a second would leave 4900.
    EXPECT_EQ(Held("Diamond"), 4950);
    DoubleTap("Offer_4/Unlock");
    EXPECT_TRUE(DailyOffersManager::SaveData().slots[4].isUnlocked);
    // Once the slot is unlocked, the second tap falls where the slot's button was. It must not go
    // on to buy the offer.
    EXPECT_FALSE(DailyOffersManager::SaveData().slots[4].isPurchased);

    player.Tap("ShardsTab");
    DoubleTap("shards_thor/Buy");
    EXPECT_EQ(Held("ThorShard"), 10);
    player.TapIfAble("Continue");
    player.Tap("ChestsTab");
    // The balance is read again because the refresh above has already spent some of it.
    const int diamonds = Held("Diamond");
    DoubleTap("GoldKeyChest/Diamonds");
    EXPECT_EQ(Held("Diamond"), diamonds - Assets::Get<KeyChestConfigSO>("GoldKeyChest").diamondCost);
}

TEST_F(ShopScreensTest, AnOfferAndEachOfItsDaysPayOnceEvenWhenQueuedTwice) {
    player.Tap("StarterPack");
    DoubleTap("Take");
    EXPECT_EQ(Held("BronzeKey"), 2);

    Clock::Move(TimeSpan::FromDays(1));
    MultiDayOfferClaimSystem& claims = *MultiDayOfferClaimSystem::Instance();
    // A claim with the id "retired" stands ahead of the real one and must not hold up the queue.
    claims.QueueClaim({.offerID = "retired"});
    claims.CheckMultiDayOffers(PlayerSave());
    // Checking twice asks for the same due day twice. SilverKey is paid once, and GoldKey stays at
    // 0 because a repeated claim must not bring the next day forward.
    claims.CheckMultiDayOffers(PlayerSave());
    DoubleTap("Take");
    EXPECT_EQ(Held("SilverKey"), 1);
    EXPECT_EQ(Held("GoldKey"), 0);
    EXPECT_EQ(Player::Read("Take"), "WAIT");
    player.Tap("Continue");
    EXPECT_FALSE(Player::CanTap("Take"));

    // The same pop-up then offers something to take.
    Find<OfferPopupView>()->Show({*OfferManager::GetOfferByID("offer_thunder"), "offer_multiday", [] {}});
    // The pop-up last showed "WAIT", and none of that state may carry over to an offer that can be
    // taken.
    Advance(1);
    EXPECT_TRUE(Player::CanTap("Take"));
}

TEST_F(ShopScreensTest, ASingleOfferPopsUpAndIsTakenOnce) {
    PlayerSave().playerLevel = 3;
    // With the starter pack marked as bought, the single offer is the next to pop up. Both changes
    // have to be saved before Relaunch, which starts again from the save.
    PlayerSave().purchasedOfferIds.Add("starter_pack_3day");
    SaveProgress();
    Relaunch();
    player.WaitUntilVisible("DailyRewards");
    player.Tap("DailyRewards/Close");
    const int books = Held("XPBoosterLevel2");
    DoubleTap("OfferPopup/Take");
    EXPECT_EQ(Held("XPBoosterLevel2"), books + 2);
    EXPECT_EQ(OfferManager::GetCurrentOffer(), nullptr);
}

TEST_F(ShopScreensTest, AnEnergyTopUpStopsAtTheMaximum) {
    const EnergyShopController& shop = *Find<EnergyShopController>();
    const ShopSingleProductSO& gift = *shop.config->freeRewardSO;
    // From 0 the whole gift fits, from 29 only one point does, and 35 is already above the maximum
    // of 30 and must not be cut down to it.
    for (const auto& [before, after] : {std::pair{0, gift.amount}, {29, 30}, {35, 35}}) {
        Wallet().Set(gift.resourceType, before);
        shop.AddEnergy(gift);
        EXPECT_EQ(Held("Energy"), after);
    }
}

TEST_F(ShopScreensTest, SummoningAndSpendingGoldAdvanceTheirQuests) {
    const auto progress = [](std::string_view id) {
        return std::ranges::find(PlayerSave().dailyQuests.activeQuests, id, &QuestInstanceData::questID)->progress;
    };
    {
        const PurchaseScope purchase;
        Wallet().Spend(Wallet().GetByID("Gold"), 30);
        // Only 4970 Gold are left, so this spend is refused. A quest that counted the attempt
        // would show 9030 instead of 30.
        Wallet().Spend(Wallet().GetByID("Gold"), 9000);
    }
    EXPECT_EQ(progress("daily_gold"), 30);
    player.Tap("Summon");
    player.Tap("SummonButton");
    EXPECT_EQ(progress("daily_summon"), 1);
}

TEST_F(ShopScreensTest, TheTimedShopsPayOnceAndCountOnlyFinishedAdverts) {
    const int energy = Held("Energy");
    player.Tap("EnergyPlus");
    DoubleTap("Gift/Buy");
    EXPECT_EQ(Held("Energy"), energy + Assets::Get<TimedShopConfig>("EnergyShop").freeRewardSO->amount);
    player.TapIfAble("Continue");
    player.Tap("EnergyShop/Close");

    player.Tap("GoldPlus");
    // Skipped adverts must use up neither the allowance of two nor advance the daily quest. Had
    // they counted, the two watched below could not both pay.
    for (int skipped = 0; skipped < 2; ++skipped) {
        player.Tap("ForAdvert/Buy");
        player.Tap("Skip");
    }
    EXPECT_FALSE(QuestManager::Instance()->HasClaimableDailyQuest());
    for (int watched = 0; watched < 2; ++watched) {
        DoubleTap("ForAdvert/Buy");
        WatchAdvert();
        player.TapIfAble("Continue");
    }
    Advance(1);
    EXPECT_EQ(Held("Gold"), 5000 + 2 * Assets::Get<TimedShopConfig>("GoldShop").adRewardSO->amount);
    EXPECT_EQ(Player::Read("ForAdvert/Buy"), "Watch Ad (0/2)");
    EXPECT_TRUE(Player::Sees("ForAdvert/Purchased"));
    EXPECT_TRUE(QuestManager::Instance()->HasClaimableDailyQuest());
}

TEST_F(ShopScreensTest, ADamagedCountOfAdvertsShowsWithinItsBounds) {
    // The sanitizers see an overflow in the count of uses that a release build would not.
    for (const auto& [used, shown] : {std::pair{std::numeric_limits<int>::min(), "Watch Ad (2/2)"},
                                      std::pair{std::numeric_limits<int>::max(), "Watch Ad (0/2)"}}) {
        // The shop reads the count as the record loads.
        PlayerSave().goldRewardedAdUsed = used;
        SaveProgress();
        Relaunch();
        player.Tap("GoldPlus");
        // The label shows the uses left out of two, so the lowest count reads as none used and the
        // highest as all used.
        EXPECT_EQ(Player::Read("ForAdvert/Buy"), shown) << used;
        player.Tap("GoldShop/Close");
    }
}

TEST_F(ShopScreensTest, ClaimAllPaysBothScopesInOnePopUp) {
    // Together the three events make two daily quests and one weekly quest claimable, as the
    // completed counts below show. A double tap on ClaimAll must pay 10 Diamond and 1500 Gold
    // once.
    QuestEventRouter::OnAdWatched();
    QuestEventRouter::OnSummon();
    QuestEventRouter::OnEnergySpent(100);
    player.Tap("Quests");
    DoubleTap("ClaimAll");
    EXPECT_EQ(driver::See("RewardPopup/RewardTiles/Reward").size(), 3u);
    EXPECT_EQ(Held("Diamond"), 5010);
    EXPECT_EQ(Held("Gold"), 6500);
    EXPECT_EQ(PlayerSave().dailyQuestCompletedCount, 2);
    EXPECT_EQ(PlayerSave().weeklyQuestCompletedCount, 1);
}

TEST_F(ShopScreensTest, AChainStagePaysOnceAndNotEarly) {
    PlayerSave().weeklyQuestCompletedCount = 1;
    player.Tap("Quests");
    EXPECT_FALSE(Player::Sees("Stage_1/Claim"));
    player.Tap("WeeklyTab");
    DoubleTap("Stage_1/Claim");
    QuestChainManager& chain = *QuestChainManager::Instance();
    // Stages are numbered from 1 on the screen and from 0 here. Stage 0 has just been claimed by
    // tapping, and stage 1 needs more than the one completed weekly quest, so neither call may
    // pay.
    chain.ClaimStageReward(0);
    chain.ClaimStageReward(1);
    EXPECT_EQ(Held("Gold"), 5000 + chain.GetCurrentRewards()[0].rewardAmount);
    EXPECT_FALSE(chain.GetChainStageClaimed()[1]);
}

} // namespace

} // namespace orsk
