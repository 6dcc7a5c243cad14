/*
 * Tests the wallet through what it tells others as well as through what it holds. The fixture
 * writes every notice into two texts, one for listeners in the game and one for analytics, so that
 * a comparison covers the order and the absence of notices too. Earning and spending are checked
 * against caps, refusals and the need for an open purchase. The last test loads damaged rows and
 * reads them back.
 */
#include "core/resources/resource_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/text/strings.h"
#include "services/device/analytics.h"
#include "services/services.h"
#include "support/content_test.h"

namespace orsk {
namespace {

class WalletTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        wallet = ResourceManager::Ensure();
        // One listener is given the change that was asked for and the other the amounts before and
        // after, so the two can differ when a cap cuts in.
        wallet->OnResourceChanged.Add(
            *this, [this](const ResourceTypeSO&, int change) { heard += Format("change {0}; ", change); });
        wallet->OnResourceUpdated.Add(
            *this, [this](const ResourceTypeSO&, int from, int to) { heard += Format("{0} to {1}; ", from, to); });
        ResourceManager::OnGoldSpent.Add(*this, [this](int gold) { heard += Format("quest {0}; ", gold); });
        Services().Events().OnSent.Add(*this, [this](const AnalyticsEvent& event) {
            reported += Format("{0} {1}; ", event.name, event.itemType);
        });
    }

    const ResourceTypeSO* Type(std::string_view id) const { return wallet->GetByID(id); }

    Ref<ResourceManager> wallet;
    std::string heard;
    std::string reported;
};

TEST_F(WalletTest, AnEarnIsCappedButReportedInFull) {
    wallet->Set(Type("ThorShard"), 298);
    wallet->Earn(Type("ThorShard"), 5, "SummonReward");
    // Set tells of the amounts alone. The earn tells of 5 although 298 + 5 stops at 300, so adding
    // up the changes does not give the amount held.
    EXPECT_EQ(heard, "0 to 298; change 5; 298 to 300; ");
    EXPECT_EQ(reported, "CORE:RESOURCE:EARN:ThorShard ; HeroShard SummonReward; ");

    constexpr int Most = std::numeric_limits<int>::max();
    wallet->Earn(Type("Gold"), Most);
    // The second earn would overflow an int; the amount stays at the largest one.
    wallet->Earn(Type("Gold"), Most);
    EXPECT_EQ(wallet->GetResourceAmount(Type("Gold")), Most);
}

TEST_F(WalletTest, OnlyASpendThatCanBePaidIsHeardOf) {
    // Keeps a purchase open for the whole test, without which a spend that asks for a price logs
    // an error.
    const PurchaseScope purchase;
    wallet->Set(Type("Gold"), 10);
    heard.clear();
    // More than is held, nothing at all, and a negative amount that would otherwise add to the
    // wallet: each is refused without a notice.
    for (const int amount : {11, 0, -5}) {
        EXPECT_FALSE(wallet->Spend(Type("Gold"), amount));
    }
    EXPECT_FALSE(wallet->Spend(nullptr, 1));
    EXPECT_EQ(heard + reported, "");

    // The rows are paid one by one: the Diamond cannot be paid and is passed over in silence,
    // while the Gold is still taken.
    wallet->Spend({{Type("Diamond"), 1}, {Type("Gold"), 10}});
    EXPECT_EQ(heard, "change -10; 10 to 0; quest 10; ");
    EXPECT_EQ(reported, "CORE:RESOURCE:SPEND:Gold ; Gold resource_spend; ");
    // Gold keeps its row at 0, and the refused Diamond has not gained one.
    EXPECT_EQ(wallet->ToSaveData(), (std::vector<ResourceSaveData>{{"Gold", 0}}));
}

TEST_F(WalletTest, APriceAskedWithNoPurchaseOpenIsAnErrorThatNamesItsReason) {
    wallet->Set(Type("Gold"), 10);
    AllowError("no purchase open");
    // Refused, and an error all the same: the path would take the price unheld from a player who can pay it.
    EXPECT_FALSE(wallet->Spend(Type("Gold"), 40, "CastleUpgrade"));
    EXPECT_TRUE(WasLogged("40 Gold (CastleUpgrade) is asked with no purchase open"));
    EXPECT_TRUE(wallet->Spend(Type("Gold"), 4));
    EXPECT_TRUE(WasLogged("4 Gold (no reason given) is asked with no purchase open"));
    // Still paid, as the goods follow.
    EXPECT_EQ(wallet->GetResourceAmount(Type("Gold")), 6);
}

TEST_F(WalletTest, ALoadMendsItsRowsAndIsWholeBeforeAnyoneHearsOfIt) {
    std::vector<ResourceSaveData> rows{
        {"XPBoosterLevel2", 5000}, {"gold", 1}, {"Gold", 3}, {"XPBoosterLevel1", -4}, {"Gold", 8}};
    // The listener replaces the very vector that is being loaded, so rows ends as the wallet stood
    // at the last notice.
    wallet->OnResourceUpdated.Add(*this, [&] { rows = wallet->ToSaveData(); });
    wallet->LoadFromSaveData(rows);
    // 5000 is cut to the cap of 985 and -4 raised to 0. The id "gold" differs in case and is
    // dropped. Of the two Gold rows the later amount wins, in the place of the earlier.
    EXPECT_EQ(rows, (std::vector<ResourceSaveData>{{"XPBoosterLevel2", 985}, {"Gold", 8}, {"XPBoosterLevel1", 0}}));
    // The book held at 0 is listed too, and the order is by level, not by the order of the save.
    ASSERT_EQ(wallet->GetAllXPBooksSorted().size(), 2u);
    EXPECT_EQ(wallet->GetAllXPBooksSorted()[0]->resourceID, "XPBoosterLevel1");
}

} // namespace
} // namespace orsk
