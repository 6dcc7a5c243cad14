/*
 * Compares the gold that gathers in the save, half a coin per second up to a cap, with the time
 * passed on the clock.
 */
#include "rewards_test.h"

namespace orsk {
namespace {

class OfflineGoldTest : public RewardsTest {
protected:
    static float& Store() { return PlayerSave().offlineCollectedGoldCount; }
};

TEST_F(OfflineGoldTest, EverySecondAwayIsCreditedOnce) {
    const DateTime start = PlayerSave().offlineLastUpdateTime;
    const float atStart = Store();
    // Measures from the start and not from the last step, so a stretch credited twice stays
    // visible. Two hours, for example, are 7200 seconds and 3600 gold.
    const auto expectOnTime = [&] { EXPECT_NEAR(Store() - atStart, (Clock::UtcNow() - start).TotalSeconds() / 2, 1); };

    Advance(10);
    expectOnTime();
    ComeBackAfter(TimeSpan::FromHours(2));
    expectOnTime();
    PlayLevelFor(TimeSpan::FromMinutes(10));
    expectOnTime();
    MinimiseFor(TimeSpan::FromHours(1));
    expectOnTime();
    ComeBackAfter({});
    expectOnTime();
}

TEST_F(OfflineGoldTest, AClockThatJumpsNeitherTakesGoldNorGivesIt) {
    Store() = 100;
    for (const int hours : {3, -6}) {
        // The clock moves while the game runs, so just the two seconds advanced may count: 100 + 2
        // / 2 = 101.
        Clock::Move(TimeSpan::FromHours(hours));
        Advance(1);
    }
    EXPECT_NEAR(Store(), 101, 1);
}

TEST_F(OfflineGoldTest, AFullStorePaysEightHoursOnce) {
    PlayerSave().playerLevel = 3;
    ComeBackAfter(TimeSpan::FromHours(20));
    const int gold = Held("Gold");
    player.Tap("Left/Offline");
    EXPECT_TRUE(player.Sees("\"08:00:00\""));
    MinimiseFor(TimeSpan::FromHours(1));
    player.Tap("OfflineGold/Collect");
    ComeBackAfter({});
    // Twenty hours are cut to eight: 28800 seconds / 2 = 14400 gold.
    EXPECT_EQ(Held("Gold"), gold + 14400);
    EXPECT_LT(Store(), 5);
}

TEST_F(OfflineGoldTest, TheTabOpensAtLevelThree) {
    PlayerSave().playerLevel = 2;
    player.Tap("Left/Offline");
    player.WaitUntilVisible("\"It's locked! You need level: 3\"");
    EXPECT_FALSE(player.Sees("OfflineGold"));
}

} // namespace
} // namespace orsk
