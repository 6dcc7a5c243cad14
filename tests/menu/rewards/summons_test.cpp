/*
 * Draws from the Common and Advanced pools, partly by tapping the screen and partly by asking the
 * manager. The tests follow what each draw costs: the free summon, an advert or a shard. They also
 * follow what it leaves in the save, such as the pity counter and unlocked heroes.
 */
#include "core/definitions/hero_definition.h"
#include "menu/summons/summon_manager.h"
#include "menu/summons/summon_screen.h"
#include "progress/badges/badges.h"
#include "rewards_test.h"
#include "services/device/local_notifications.h"
#include "services/services.h"

namespace orsk {
namespace {

using enum SummonPoolType;

class SummonTest : public RewardsTest {
protected:
    // Goes past the screen to the manager; a refusal comes back as null.
    static const SummonItemSO* Summon(SummonPoolType pool, bool isFree = false, bool isAd = false) {
        return SummonManager::Instance()->PerformSummon(pool, isFree, isAd);
    }

    // Overwrites the list inside the loaded asset. Leaving a single drawable item in it makes the
    // random draw certain.
    static void FillAdvancedPool(std::initializer_list<const char*> items) {
        auto& pool = Assets::Get<SummonItemDatabase>("AdvancedSummons").SummonItems;
        pool.clear();
        for (const char* name : items) {
            pool.emplace_back(Assets::Get<SummonItemSO>(name));
        }
    }
};

TEST_F(SummonTest, TheFreeSummonComesBackADayAfterItsUseAndNeverPilesUp) {
    Hold("CommonSummonShard", 1);
    player.Tap("Shelf/Summon");
    EXPECT_EQ(player.Read("SummonButton"), "Free");
    player.Tap("SummonButton");
    EXPECT_EQ(Held("CommonSummonShard"), 1);
    EXPECT_FALSE(MetaNotificationManager::IsActive("SummonFree"));
    EXPECT_EQ(Services().Notifications().Find("summon_free_notif")->dueUtc, PlayerSave().nextFreeSummonRenewalTimeUtc);

    ComeBackAfter(TimeSpan::FromHours(23));
    // 23 hours and 59 minutes fall a minute short of the renewal, which the 60 seconds below
    // complete.
    PlayLevelFor(TimeSpan::FromMinutes(59));
    EXPECT_FALSE(Summon(Common, true));
    Advance(60);
    EXPECT_TRUE(MetaNotificationManager::IsActive("SummonFree"));
    player.Tap("Shelf/Summon");
    EXPECT_EQ(player.Read("SummonButton"), "Free");
    player.Tap("SummonButton");
    EXPECT_FALSE(PlayerSave().hasFreeSummon);

    ComeBackAfter(TimeSpan::FromDays(5));
    // Tried before the Common pool, which shows that this refusal leaves the free summon unspent.
    EXPECT_FALSE(Summon(Advanced, true));
    EXPECT_TRUE(Summon(Common, true));
    EXPECT_FALSE(Summon(Common, true));
}

TEST_F(SummonTest, APaidSummonTakesItsShardOrIsRefused) {
    player.Tap("Shelf/Summon");
    SummonUIController::Instance()->TogglePool();
    player.Tap("SummonButton");
    player.WaitUntilVisible("\"Not enough Greater Summon Shard to summon!\"");
    EXPECT_EQ(PlayerSave().pityCounter, 0);

    FillAdvancedPool({"Advanced_Diamond"});
    Hold("AdvancedSummonShard", 1);
    Hold("Diamond", 0);
    // An advert summon takes no shard, so the single shard is still there for the paid one. Both
    // count towards pity.
    EXPECT_TRUE(Summon(Advanced, false, true));
    EXPECT_TRUE(Summon(Advanced));
    EXPECT_EQ(Held("AdvancedSummonShard"), 0);
    EXPECT_EQ(Held("Diamond"), 80);
    EXPECT_EQ(PlayerSave().pityCounter, 2);
    EXPECT_EQ(PlayerSave().dailyAdSummonCount, 1);
}

TEST_F(SummonTest, AnOwnedHeroIsNeverDrawnAndAnEmptyPoolCostsNothing) {
    FillAdvancedPool({"Advanced_Thor", "Advanced_Hel"});
    PlayerSave().heroes["Thor"].isUnlocked = true;
    Hold("AdvancedSummonShard", 2);
    EXPECT_EQ(Summon(Advanced)->heroReward->HeroID, "Hel");
    EXPECT_TRUE(PlayerSave().heroes["Hel"].isUnlocked);
    // Thor was owned and Hel has just been won, so nothing is left to draw and the second shard
    // stays.
    EXPECT_FALSE(Summon(Advanced));
    EXPECT_EQ(Held("AdvancedSummonShard"), 1);
}

} // namespace
} // namespace orsk
