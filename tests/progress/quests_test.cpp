/*
 * Checks how quests are dealt, advanced, claimed and renewed, and how the shop total sorts players
 * into segments. Events go in through the router, which advances the daily and weekly sets held in
 * the save, and claims go through the manager. Time passes only by relaunching at a chosen moment,
 * so each test is a series of launches over one save.
 */
#include "core/save/purchase_scope.h"
#include "engine/time/clock.h"
#include "progress/quests/quest_event_router.h"
#include "progress/quests/quest_manager.h"
#include "progress/shop/player_segment.h"
#include "support/save_test.h"

#include <limits>

namespace orsk {

namespace {

class QuestTest : public SaveTest {
protected:
    /// 7 January 2030 is a Monday.
    void StartAt(int day, int hour, int minute = 0) {
        // The save is written first because the relaunch reads it back. The clock is set after the
        // relaunch but before Init, which deals or renews the quests for that moment.
        PlayerSave().tutorialMetaCompleted = true;
        SaveProgress();
        Relaunch();
        Clock::Set(DateTime(2030, 1, day, hour, minute));
        // The zone is eight hours behind UTC, so 00:00 UTC on the 13th is still 16:00 on the 12th
        // locally. Renewal by the local date would show up as a wrong count.
        Clock::SetZone(TimeSpan::FromHours(-8));
        QuestManager::Ensure().Init();
    }

    static int Progress(const QuestSaveData& set, std::string_view id) {
        // The quest must be in the set, as the search result is used without a check.
        return std::ranges::find(set.activeQuests, id, &QuestInstanceData::questID)->progress;
    }
};

TEST_F(QuestTest, NoneAreDealtBeforeTheTutorialIsOver) {
    QuestManager::Ensure().Init();
    EXPECT_TRUE(PlayerSave().dailyQuests.activeQuests.empty());
    StartAt(7, 12);
    EXPECT_EQ(PlayerSave().dailyQuests.activeQuests.size(), 5u);
    EXPECT_EQ(PlayerSave().weeklyQuests.activeQuests.size(), 5u);
}

TEST_F(QuestTest, DailyOnesRenewAtUtcMidnightAndWeeklyOnesOnMonday) {
    struct Launch {
        int day, hour, minute;
        int daily, weekly;
    };
    StartAt(12, 0, 1);
    // A single event advances both the daily and the weekly quest.
    QuestEventRouter::OnEnemyKilled(7);
    // The launches build on each other, so their order matters. The 12th is a Saturday. Going back
    // to the 11th must not renew anything, the 13th clears the daily count alone, and Monday the
    // 14th clears both.
    for (const Launch launch :
         {Launch{12, 23, 59, 7, 7}, {11, 12, 0, 7, 7}, {13, 0, 0, 0, 7}, {13, 23, 59, 0, 7}, {14, 0, 0, 0, 0}}) {
        SCOPED_TRACE(launch.day);
        StartAt(launch.day, launch.hour, launch.minute);
        EXPECT_EQ(Progress(PlayerSave().dailyQuests, "daily_kills"), launch.daily);
        EXPECT_EQ(Progress(PlayerSave().weeklyQuests, "weekly_kills"), launch.weekly);
    }
}

TEST_F(QuestTest, AQuestPaysOnceAndItsRenewalResetsOnlyItsOwnChain) {
    StartAt(8, 12);
    const int diamonds = Held("Diamond");
    // A claim before the advert is watched pays nothing.
    QuestManager::Instance()->ClaimQuest("daily_advert");
    EXPECT_EQ(Held("Diamond"), diamonds);

    QuestEventRouter::OnAdWatched();
    QuestManager::Instance()->ClaimQuest("daily_advert");
    // A relaunch on the same day must still remember the claim, so the third attempt adds nothing
    // to the reward.
    StartAt(8, 13);
    QuestManager::Instance()->ClaimQuest("daily_advert");
    EXPECT_EQ(Held("Diamond"), diamonds + QuestManager::Instance()->GetDefinition("daily_advert")->rewardAmount);
    EXPECT_EQ(Progress(PlayerSave().weeklyQuests, "weekly_dailies"), 1);

    Give("Gold", 9000);
    {
        const PurchaseScope purchase;
        Wallet().Spend(Wallet().GetByID("Gold"), 9000);
    }
    QuestEventRouter::OnEnergySpent(9000);
    // The advert quest is already counted, so one more daily quest makes two, next to one weekly.
    QuestManager::Instance()->ClaimAll();
    EXPECT_EQ(PlayerSave().dailyQuestCompletedCount, 2);
    EXPECT_EQ(PlayerSave().weeklyQuestCompletedCount, 1);

    // Both chains start with their first stage claimed. The 9th is a Wednesday, so only the daily
    // chain is due to start over.
    PlayerSave().dailyQuestChainStageClaimed = PlayerSave().weeklyQuestChainStageClaimed = {true};
    StartAt(9, 0);
    EXPECT_EQ(PlayerSave().dailyQuestCompletedCount, 0);
    EXPECT_FALSE(PlayerSave().dailyQuestChainStageClaimed[0]);
    EXPECT_TRUE(PlayerSave().weeklyQuestChainStageClaimed[0]);
}

TEST_F(QuestTest, ADamagedCountOfQuestsDoneStopsAtTheMost) {
    // The sanitizers see the overflow that a release build would let wrap round.
    StartAt(8, 12);
    // The claim would add one to a count that is already the largest an int can hold.
    PlayerSave().dailyQuestCompletedCount = std::numeric_limits<int>::max();
    QuestEventRouter::OnAdWatched();
    QuestManager::Instance()->ClaimQuest("daily_advert");
    EXPECT_EQ(PlayerSave().dailyQuestCompletedCount, std::numeric_limits<int>::max());
}

using PlayerSegmentTest = SaveTest;

TEST_F(PlayerSegmentTest, FollowsTheRunningTotalAndIsSaved) {
    using enum PlayerSegment;
    EXPECT_EQ(PlayerSegmentManager::CalculateSegment(), Passive);
    PlayerSave().tutorialMetaCompleted = true;
    PlayerSegmentSystem::Ensure().Innit();
    // The upper bounds are inclusive: 5 is still Passive and 5.01 is Minnow, 200 is still Dolphin
    // and 200.01 is Whale.
    for (const auto& [total, segment] : {std::pair{0.f, Starter},
                                         {5.f, Passive},
                                         {5.01f, Minnow},
                                         {40.f, Minnow},
                                         {200.f, Dolphin},
                                         {200.01f, Whale}}) {
        PlayerSave().totalSpentonShop = total;
        PlayerSegmentSystem::Instance()->Manager->UpdateOnPurchase();
        EXPECT_EQ(PlayerSave().playerSegment, segment) << total;
    }
    Relaunch();
    EXPECT_EQ(PlayerSave().playerSegment, Whale);
}

} // namespace

} // namespace orsk
