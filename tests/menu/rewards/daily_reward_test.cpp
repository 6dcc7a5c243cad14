/*
 * Plays the daily reward panel through claims, waits and relaunches. These tests leave the reward
 * unclaimed on arrival, so the panel opens by itself and Claim can wait for it. The last test
 * drives the reward object directly, where days count from 0 instead of 1.
 */
#include "progress/badges/badges.h"
#include "rewards_test.h"
#include "services/device/local_notifications.h"
#include "services/services.h"

namespace orsk {
namespace {

class DailyRewardTest : public RewardsTest {
protected:
    // Set in the constructor because SetUp runs after it and already reads the flag in Arrive.
    DailyRewardTest() { skipsDailyReward = false; }

    static BetterDailyReward& Daily() { return *BetterDailyReward::Instance(); }

    void Claim(int day) {
        player.WaitUntilVisible("DailyRewards");
        player.Tap(Format("Day_{0}", day));
        player.Tap("RewardPopup/Continue");
    }
};

TEST_F(DailyRewardTest, TheDayTurnsAtNineInTheEveningUtcEvenOnAnOpenPanel) {
    const int gold = Held("Gold");
    Claim(1);
    const DateTime midnight(2030, 1, 1, 21);
    EXPECT_NEAR((Services().Notifications().Find("daily_reward_notif")->dueUtc - midnight).TotalSeconds(), 0, 1);

    ComeBackAfter(TimeSpan::FromHours(8));
    // Lands 90 seconds before the turn, whatever time the earlier steps took.
    PlayLevelFor(midnight.AddSeconds(-90) - Clock::UtcNow());
    Advance(3);
    EXPECT_FALSE(player.Sees("DailyRewards"));
    EXPECT_EQ(Held("Gold"), gold + 500);
    player.Tap("Left/Daily");
    EXPECT_TRUE(player.Sees("\"00h 01m\""));
    EXPECT_FALSE(player.CanTap("Day_1") || player.CanTap("Day_2"));

    Advance(90);
    EXPECT_TRUE(MetaNotificationManager::IsActive("DailyReward"));
    player.WaitUntilVisible("DailyRewards");
    // Taps twice, so that a claim paid per tap would show in the shard count.
    player.DoubleTap("Day_2");
    player.Tap("RewardPopup/Continue");
    EXPECT_EQ(Held("CommonSummonShard"), 2);
}

TEST_F(DailyRewardTest, MissedDaysSkipNothingAndTheSeventhStartsANewCycle) {
    for (int day = 1; day <= 7; ++day) {
        Claim(day);
        EXPECT_TRUE(Daily().HasClaimedToday());
        // The absence grows from one day to seven, yet the next day in line must still be the one
        // on offer.
        ComeBackAfter(TimeSpan::FromDays(day));
    }
    EXPECT_EQ(PlayerSave().dailyRewardCycleIndex, 1);
    EXPECT_EQ(PlayerSave().chestSlots[0].chestID, "VoidChest_Common");
    Claim(1);
}

TEST_F(DailyRewardTest, DevelopersCanMoveItsClockAndItsMarks) {
    Daily().DebugClaimReward();
    Daily().DebugAdd1Day();
    EXPECT_TRUE(Daily().IsRewardReady());
    EXPECT_EQ(Daily().GetActiveDayIndex(), 1);
    // Index 0 was claimed above, so marking 1 to 6 completes the seven.
    for (int day = 1; day < 7; ++day) {
        Daily().MarkClaimed(day);
    }
    EXPECT_TRUE(Daily().IsFullCycleClaimed());
    Daily().DebugFullReset();
    EXPECT_EQ(Daily().GetClaimMask(), 0);
}

} // namespace
} // namespace orsk
