/*
 * Checks how energy and boss-rush keys refill, both while the game runs and for time spent away.
 * Each keeps an amount and the time of its last refill in the save; whole intervals since then are
 * paid up to a maximum, and the remainder counts towards the next. Tests set these two values or
 * move the clock, let the manager catch up, and compare the amount and the time still to wait.
 */
#include "core/save/purchase_scope.h"
#include "engine/time/clock.h"
#include "progress/energy/energy_manager.h"
#include "progress/modes/boss_rush_keys.h"
#include "services/device/local_notifications.h"
#include "services/services.h"
#include "support/save_test.h"

namespace orsk {
namespace {

class EnergyTest : public SaveTest {
protected:
    static MetaEnergyManager& Energy() { return MetaEnergyManager::Ensure(); }
    static void Hold(int amount) { Wallet().Set(Energy().energyType, amount); }
    static void CatchUp() { Energy().Run(Energy().Innit()); }
    static auto Reminder() { return Services().Notifications().Find("energy_full_notif"); }
};

TEST_F(EnergyTest, TheTimeAwayPaysWholeIntervalsUpToTheMaximum) {
    struct Case {
        int held;
        double minutesAway;
        int expected;
        double clockMinutesAgo;
    };
    // One energy takes 5 minutes and the maximum is 30. From 20, 47 minutes pay 9 and leave 2 on
    // the clock. At 35 nothing is paid or taken away, and the clock restarts. A stamp an hour in
    // the future pays nothing and is left as it is.
    for (const Case row : {Case{20, 47, 29, 2},
                           {10, 240, 30, 0},
                           {29, 12, 30, 2},
                           {35, 12, 35, 0},
                           {20, 4.9, 20, 4.9},
                           {20, -60, 20, -60}}) {
        Hold(row.held);
        PlayerSave().energyLastRegenUtc = Clock::UtcNow().AddMinutes(-row.minutesAway);
        CatchUp();
        EXPECT_EQ(Held("Energy"), row.expected) << row.minutesAway;
        EXPECT_NEAR((Clock::UtcNow() - PlayerSave().energyLastRegenUtc).TotalMinutes(), row.clockMinutesAgo, 0.01);
    }
}

TEST_F(EnergyTest, AnAbsenceIsPaidOnceAndLeavesTheLoginDayAlone) {
    Hold(0);
    const DateTime login = PlayerSave().lastLoginTime;
    // 31 minutes hold six intervals. The two later catch-ups must find that time already paid, the
    // last of them from the save.
    Clock::Move(TimeSpan::FromMinutes(31));
    CatchUp();
    CatchUp();
    Relaunch();
    CatchUp();
    EXPECT_EQ(Held("Energy"), 6);
    EXPECT_EQ(PlayerSave().lastLoginTime, login);
}

TEST_F(EnergyTest, SpendingSetsTheReminderAndDoesNotRestartTheInterval) {
    CatchUp();
    MetaSaveManager::Instance()->gameInitialized = true;
    Clock::Move(TimeSpan::FromMinutes(4));
    {
        const PurchaseScope levelStart;
        // Only 30 are held, so this is refused and takes nothing.
        EXPECT_FALSE(Energy().SpendEnergy(31));
        EXPECT_TRUE(Energy().SpendEnergy(5));
    }
    ASSERT_TRUE(Reminder());
    // Five missing points at 5 minutes each make 25.
    EXPECT_EQ(Reminder()->dueUtc, Clock::UtcNow().AddMinutes(25));

    // Four minutes had passed before the spend, so the first point comes after one more: not at 59
    // seconds, but by 61.
    Advance(59);
    EXPECT_EQ(Held("Energy"), 25);
    Advance(2);
    EXPECT_EQ(Held("Energy"), 26);

    Clock::Move(TimeSpan::FromHours(1));
    Step();
    EXPECT_EQ(Held("Energy"), 30);
    EXPECT_FALSE(Reminder());
}

class BossRushKeysTest : public SaveTest {
protected:
    static BossRushKeyMetaController& StartWith(int keys, double stampSecondsAgo) {
        PlayerSave().bossRushKeyCount = keys;
        PlayerSave().bossRushKeyLastRegenUtc = Clock::UtcNow().AddSeconds(-stampSecondsAgo);
        if (!BossRushKeyMetaController::Instance()) {
            NewObject("Keys").Add<BossRushKeyMetaController>(Assets::Create<BossRushKeyConfigSO>("Defaults"));
        }
        // Run on each call, so that a controller kept from an earlier row takes up the values just
        // written to the save.
        BossRushKeyMetaController::Instance()->Innit();
        return *BossRushKeyMetaController::Instance();
    }
};

TEST_F(BossRushKeysTest, TheTimeAwayPaysWholePeriodsAndKeepsTheRest) {
    struct Case {
        int held;
        double secondsAway;
        int expected;
        int countdown;
    };
    // A key takes 1800 seconds and two is the cap. 4500 seconds fill it, so there is no countdown;
    // 2700 give one key and leave 900. Half a second left is shown as 1, and a stamp in the future
    // waits one full period, not 2400 seconds.
    for (const Case row : {Case{0, 4500, 2, 0}, {0, 2700, 1, 900}, {0, 1799.5, 0, 1}, {1, -600, 1, 1800}}) {
        const BossRushKeyMetaController& keys = StartWith(row.held, row.secondsAway);
        EXPECT_EQ(keys.GetCurrentKeyCount(), row.expected) << row.secondsAway;
        EXPECT_EQ(keys.GetSecondsUntilNextKey(), row.countdown) << row.secondsAway;
    }
}

TEST_F(BossRushKeysTest, TheWaitStartsWhenAKeyIsSpentAtTheCap) {
    BossRushKeyMetaController& keys = StartWith(2, 0);
    // Five hours at the cap must not be stored up, or the keys spent next would come back at once.
    Clock::Move(TimeSpan::FromHours(5));
    Advance(1.1f);
    {
        const PurchaseScope bossRushStart;
        EXPECT_TRUE(keys.TryConsumeOneKey());
        EXPECT_TRUE(keys.TryConsumeOneKey());
        EXPECT_FALSE(keys.TryConsumeOneKey());
    }

    Clock::Move(TimeSpan::FromMinutes(29));
    Advance(2);
    EXPECT_EQ(keys.GetCurrentKeyCount(), 0);
    Clock::Move(TimeSpan::FromMinutes(1));
    Advance(2);
    Relaunch();
    EXPECT_EQ(PlayerSave().bossRushKeyCount, 1);
}

TEST_F(BossRushKeysTest, AKeyTakenWithNoPurchaseOpenIsAnError) {
    BossRushKeyMetaController& keys = StartWith(1, 0);
    AllowError("no purchase open");
    // The key is still handed over without a PurchaseScope; the mistake shows up as a logged
    // error.
    EXPECT_TRUE(keys.TryConsumeOneKey());
    EXPECT_TRUE(WasLogged("1 boss-rush key (BossRushStart) is asked with no purchase open"));
}

} // namespace
} // namespace orsk
