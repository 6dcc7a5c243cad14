/*
 * Checks that energy and chest adverts renew by elapsed time, however the absence is split between
 * quitting, playing and minimising.
 */
#include "menu/key_chests/key_chest_manager.h"
#include "rewards_test.h"

namespace orsk {
namespace {

using RefillsTest = RewardsTest;

TEST_F(RefillsTest, EnergyCountsEachIntervalOnceWhereverItIsSpent) {
    Hold("Energy", 0);
    SaveProgress();
    ComeBackAfter(TimeSpan::FromMinutes(13));
    EXPECT_EQ(Held("Energy"), 2);
    ComeBackAfter({});
    PlayLevelFor({});
    EXPECT_EQ(Held("Energy"), 2);
    // Energy comes every five minutes: 13 minutes gave 2 and left 3 over, which these 2 complete.
    // A refill that dropped the remainder would stay at 2.
    PlayLevelFor(TimeSpan::FromMinutes(2));
    EXPECT_EQ(Held("Energy"), 3);
    MinimiseFor(TimeSpan::FromMinutes(20));
    Step();
    EXPECT_EQ(Held("Energy"), 7);
    ComeBackAfter(TimeSpan::FromDays(1));
    // A day holds 288 intervals, so the count has stopped at its cap of 30.
    EXPECT_EQ(Held("Energy"), 30);
}

TEST_F(RefillsTest, ChestAdvertsComeBackAfterADayAndNotAtAnyMidnight) {
    for (int advert = 0; advert < KeyChestManager::MaxAdsPerChest; ++advert) {
        KeyChestManager::IncrementChestAdUsed("BronzeKeyChest");
    }
    ComeBackAfter(TimeSpan::FromHours(12));
    PlayLevelFor(TimeSpan::FromHours(11.9));
    EXPECT_EQ(KeyChestManager::GetRemainingChestAdCount("BronzeKeyChest"), 0);
    // Completes 12 + 11.9 + 0.1 = 24 hours, so the next advert counts against a new allowance.
    PlayLevelFor(TimeSpan::FromHours(0.1));
    KeyChestManager::IncrementChestAdUsed("BronzeKeyChest");
    ComeBackAfter({});
    EXPECT_EQ(KeyChestManager::GetRemainingChestAdCount("BronzeKeyChest"), KeyChestManager::MaxAdsPerChest - 1);
}

} // namespace
} // namespace orsk
