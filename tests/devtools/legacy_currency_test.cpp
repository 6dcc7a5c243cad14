/*
 * Drives the older currency managers in their developer scene and checks the balances that they
 * keep in files and preferences. Files are written before Launch, because the managers take up
 * their stored counts as the scene starts.
 */
#include "core/resources/resource_type.h"
#include "devtools/legacy_currency/currency_counters.h"
#include "devtools/legacy_currency/offline_progress.h"
#include "engine/application.h"
#include "engine/time/clock.h"
#include "engine/ui/graphics.h"
#include "services/services.h"
#include "services/storage/preferences.h"
#include "support/game_test.h"

namespace orsk::dev {
namespace {

class LegacyCurrencyTest : public GameTest {
protected:
    LegacyCurrencyTest() { options.developer = true; }
};

TEST_F(LegacyCurrencyTest, StoredCountersShareOneFileAndRefuseToOverspend) {
    WriteDataFile("currency_save.json", R"({"diamondCount": 3, "manaCount": 8, "shardCount": 1})");
    Launch("LegacyCurrency");
    int changes = 0;
    ShardManager::Instance()->OnShardCountUpdated.Add(*this, [&] { ++changes; });
    // One shard is held, so spending two is refused as a whole: no event is raised and the count
    // stays 1.
    ShardManager::Instance()->SpendShard(2);
    DiamondManager::Instance()->EarnDiamond(4);
    ManaManager::Instance()->SpendMana(8);

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(DiamondManager::Instance()->Get<CurrenciesUI>()->diamondText->Text(), "7");
    const CurrencySaveData stored = CurrencySaveManager::LoadData();
    // 3 + 4 = 7 diamonds, 8 - 8 = 0 mana and the untouched shard. Saving one counter must not
    // overwrite the others in the shared file.
    EXPECT_EQ(Format("{0} {1} {2}", stored.diamondCount, stored.manaCount, stored.shardCount), "7 0 1");
}

TEST_F(LegacyCurrencyTest, EnergyIsCappedAndTheDailyRewardRaisesTheStartGold) {
    Launch("LegacyCurrency");
    EnergyManager& energy = *EnergyManager::Instance();
    // The largest int on top of what is held would overflow if it were added before the cap is
    // applied.
    energy.EarnEnergy(INT_MAX);
    EXPECT_EQ(energy.GetCurrentEnergyAmount(), energy.energyCapacity);

    GoldManager& gold = *GoldManager::Instance();
    const int start = gold.CurrentGold;
    EXPECT_FALSE(gold.SpendMoney(start + 1));
    gold.EarnMoney(100);
    gold.AddDailyReward(7);
    // The 100 earned is gone: the reward raises the stored start amount by 7 and sets the current
    // gold to it, so the result is not start + 107.
    EXPECT_EQ(gold.CurrentGold, start + 7);
    EXPECT_EQ(Services().Prefs().GetInt("BaseMoney"), start + 7);

    const ResourceTypeSO* found = ResourceDatabaseOld::Instance()->GetResourceById("Gold");
    ASSERT_TRUE(found);
    EXPECT_EQ(ResourceDatabaseOld::Instance()->GetResourceByName(found->resourceName), found);
}

TEST_F(LegacyCurrencyTest, TimeAwayPaysDiamondsAndAnUnreadableDateIsAFirstVisit) {
    const auto offline = [] { return DiamondManager::Instance()->Get<OfflineProgress>(); };
    WriteDataFile("offline_save.json", R"({"lastLogin": "last winter"})");
    Launch("LegacyCurrency");
    EXPECT_EQ(offline()->timeText->Text(), "Welcome");
    EXPECT_FALSE(offline()->buton->IsActive());

    // Losing focus comes before the clock moves, so that the time of leaving is on record for the
    // next launch.
    App().OnFocus(false);
    // 86,400 + 3,600 + 60 + 1 seconds, one of each unit shown in the text. The payment is one
    // diamond a second.
    Clock::Move(TimeSpan::FromSeconds(90'061));
    Relaunch("LegacyCurrency");
    EXPECT_EQ(offline()->timeText->Text(), "1 Days 1 Hours 1 Minutes 1 Seconds Ago");
    offline()->GemEarnViaTime();
    EXPECT_EQ(DiamondManager::Instance()->GetDiamondCount(), 90'061);
}

} // namespace
} // namespace orsk::dev
