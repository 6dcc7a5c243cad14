/*
 * Checks that the game's timers survive a clock or time zone that jumps. Each case seeds a running
 * chest and a claimed offer, runs its jump, then empties the counters and lets eight days pass.
 * After that the counters must have filled, the chest must be ready and the stored times must lie
 * near the present.
 */
#include "core/save/meta_save_manager.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "support/session_test.h"

namespace orsk {
namespace {

// The name becomes part of the test's name, so it may hold only letters and digits and must be
// unique.
struct Jump {
    const char* name;
    const char* script;
};

const Jump jumps[] = {
    {"BackAYearWhilePlaying", "clock -365d"},
    {"BackAYearWhileAway", "minimize\n clock -365d\n restore"},
    {"BackAYearBetweenLaunches", "clock -365d\n relaunch"},
    {"ForwardTenYears", "clock +3653d\n wait 2\n relaunch"},
    {"ForwardTenYearsAndBack", "clock +3653d\n relaunch\n find home\n clock -3653d\n relaunch"},
    {"AcrossTheDateLine", "zone +14h\n relaunch\n find home\n zone -12h\n relaunch"},
};

class ClockTest : public SessionTest, public testing::WithParamInterface<Jump> {};

TEST_P(ClockTest, EveryTimerGoesOn) {
    Start();
    Do("career middle\n find home");
    PlayerSave().chestSlots[0] = {"GoldChest", ChestState::Unlocking, Clock::UtcNow().Ticks(), 3600};
    PlayerSave().multiDayOffers["offer"] = {"offer", 1, Clock::UtcNow().AddDays(1)};
    Do("relaunch\n find home");

    Do(GetParam().script);
    Do("find home");
    const DateTime then = Clock::UtcNow();
    // Emptied after the jump, so that what is found later was earned in the eight days.
    PlayerSave().bossRushKeyCount = 0;
    PlayerSave().hasFreeSummon = false;
    PlayerSave().offlineCollectedGoldCount = 0;
    Do("give Gold 1\n clock +8d\n relaunch\n find home");

    const PlayerSaveData& save = PlayerSave();
    const DateTime now = Clock::UtcNow();
    Do("expect resource Energy >= 30");
    EXPECT_GT(save.bossRushKeyCount, 0);
    EXPECT_TRUE(save.hasFreeSummon);
    EXPECT_GT(save.offlineCollectedGoldCount, 0);
    EXPECT_EQ(save.chestSlots[0].state, ChestState::ReadyToOpen);
    // After a year back, the seeded claim time lies 358 days ahead of now, so this holds only if
    // the game has pulled it in.
    EXPECT_LT(save.multiDayOffers.Find("offer")->nextClaimTimeUtc, now);
    for (const DateTime time :
         {save.energyLastRegenUtc, save.lastLoginTime, save.dailyQuests.lastRefreshTimeUtc,
          save.weeklyQuests.lastRefreshTimeUtc, save.shopNextRefreshUtc, save.goldShopNextRefreshUtc,
          save.dailyOffers.lastRefreshUtc, save.chestAdRefreshUtc, save.nextFreeSummonRenewalTimeUtc}) {
        // A time left from before the jump fails one bound or the other: too old after a leap
        // forward, too far ahead after one back.
        EXPECT_TRUE(time > then && time < now.AddDays(2)) << time.ToString() << " at " << now.ToString();
    }
    Do(Format("monkey {0}", Rounds(30)));
}

INSTANTIATE_TEST_SUITE_P(, ClockTest, testing::ValuesIn(jumps), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace orsk
