/*
 * Runs a level to each of its ends and checks what the player is shown, paid and left with. A test
 * starts a scene through the shared fixture, forces the last wave or a castle's fall, waits for
 * the end panel and compares the save with what it held before. Payouts are mostly read after a
 * relaunch, so they count only if they outlast the level. Other tests call the revive offer, the
 * router and the reward tables directly.
 */
#include "battle/level/end_game_panel.h"
#include "battle/level/end_game_view.h"
#include "battle/level/level_session_test.h"
#include "battle/level/revive.h"
#include "battle/level/victory_unlocks.h"
#include "core/definitions/definition_database.h"
#include "core/definitions/tower_definition.h"
#include "progress/campaign/level_progression.h"
#include "progress/campaign/level_reward_database.h"
#include "progress/modes/game_end_router.h"
#include "progress/modes/game_mode_manager.h"
#include "progress/modes/gameplay_database.h"
#include "widgets/kit/lists.h"
#include "widgets/kit/tiles.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {

namespace {

using driver::Player;

// Counts by definition and not by the key of the entry, so a tower that was granted twice shows up
// as 2.
int CopiesOf(std::string_view tower) {
    return int(std::ranges::count_if(PlayerSave().towerInstances,
                                     [&](const auto& entry) { return entry.second.DefinitionID == tower; }));
}

// The index is the same number as the level id that Start sets: id "1" goes with index 1. The
// table must have a row for the id, because the search result is dereferenced at once, and only a
// row with a fixed amount gives a useful answer.
int TableAmount(int levelIndex, std::string_view id) {
    const auto& rows =
        Assets::Get<LevelRewardDatabaseSO>("LevelRewardDatabase").GetByIndex(levelIndex)->baseRewardEntries;
    return std::ranges::find(rows, id, [](const auto& row) { return row.resourceType->resourceID; })->fixedAmount;
}

class LevelEnd : public LevelSessionTest {
protected:
    /// The amounts on the end panel's tiles, in their order, once they are all there.
    std::vector<std::string> ListedRewards() const {
        // The reference is taken once and polled through, so the tiles may be added after the
        // panel has opened.
        const Object& tiles = EndGamePanelController::Instance()->view->rewardList->content.object;
        player.WaitFor([&] { return tiles.ChildCount() > 0; }, 5);
        std::vector<std::string> amounts;
        for (const RewardItemUI& item : tiles.GetAllInChildren<RewardItemUI>()) {
            amounts.push_back(item.tile->amount.Text());
        }
        return amounts;
    }
};

// A win, a second win and a fall after it must together pay like one win. The level is then won
// again to show that a replay neither lowers the stars nor grants the tower twice.
TEST_F(LevelEnd, AWinPaysOnceOpensWhatFollowsAndIsSaved) {
    Start();
    const int gold = Owned("Gold");
    Drop("Gold", 7);
    Advance(2);
    // Loot is not added to the owned gold while the level still runs, even after it has had time
    // to land.
    EXPECT_EQ(Owned("Gold"), gold);

    CastleAt().CurrentHealth = CastleAt().MaxHealth * 0.75f;
    EndLastWave();
    // The repeated end and the fall after it arrive when the level is already won, and must
    // neither pay again nor offer a revive.
    EndLastWave();
    FellCastle();
    // The fall has just emptied the castle, so its health is put back to 0.75 in case the stars
    // are counted only now.
    CastleAt().CurrentHealth = CastleAt().MaxHealth * 0.75f;
    EXPECT_EQ(AwaitEndPanel(), "VICTORY!");
    EXPECT_FALSE(Player::Sees("Revive"));
    EXPECT_EQ(GameEndRouter::Instance()->source, GameEndSource::Campaign);

    Relaunch("Level_2");
    // The sum holds the 7 of loot and the table's gold once; a second payment would add the table
    // amount again.
    EXPECT_EQ(Owned("Gold"), gold + 7 + TableAmount(1, "Gold"));
    EXPECT_EQ(LevelProgressionSystem::GetLevelStars("1"), 2);
    EXPECT_TRUE(PlayerSave().unlockedLevelsByDifficulty[MapDiffuculty::Normal].Contains("2"));
    EXPECT_FALSE(PlayerSave().unlockedLevelsByDifficulty[MapDiffuculty::Hard].Contains("2"));
    EXPECT_EQ(CopiesOf("Fire"), 1);

    // A castle with one point left would rate fewer stars than the two already saved, and the
    // better result has to stay.
    CastleAt().CurrentHealth = 1;
    EndLastWave();
    AwaitEndPanel();
    EXPECT_EQ(LevelProgressionSystem::GetLevelStars("1"), 2);
    EXPECT_EQ(CopiesOf("Fire"), 1);
}

TEST_F(LevelEnd, ThePanelHasATileForEveryRowInItsOrderNoughtsIncluded) {
    Start();
    Drop("Gold", 7);
    Advance(2);
    // The session's rows, then the loot, then the tower that the level grants.
    EndGamePanelController::Instance()->ShowEndGame(
        true, {{Resource("Gold"), 100}, {Resource("Gold"), 0}, {Resource("Diamond"), 3}});
    // The two Gold rows stay apart and the one of zero keeps its tile. The 7 is the loot, and the
    // last x1 is the tower.
    EXPECT_EQ(ListedRewards(), (std::vector<std::string>{"x100", "x0", "x3", "x7", "x1"}));

    Relaunch("Level_Endless");
    LevelManager::Instance()->HandleCastleDestroyed();
    AwaitEndPanel();
    // An endless run lists its score, so a run that scored nothing still has one tile.
    EXPECT_EQ(ListedRewards(), std::vector<std::string>{"x0"});
    EXPECT_EQ(EndGamePanelController::Instance()->view->rewardList->empty.Text(), "");
}

TEST_F(LevelEnd, StarsFollowTheCastlesAverageHealth) {
    // The pairs sit on both sides of each limit: 0.5 still gives one star and 0.51 two, 0.75 gives
    // two and 0.76 three. Even a ratio of 0 gives one star.
    for (const auto& [ratio, stars] : {std::pair{0.f, 1}, {0.5f, 1}, {0.51f, 2}, {0.75f, 2}, {0.76f, 3}, {1.f, 3}}) {
        EXPECT_EQ(StarsForHealth(ratio), stars) << ratio;
    }
    Start("Level_6", "5");
    // The average of 0.8 and 0.6 is 0.7, which is two stars. The first castle alone would have
    // earned three.
    CastleAt(0).CurrentHealth = CastleAt(0).MaxHealth * 0.8f;
    CastleAt(1).CurrentHealth = CastleAt(1).MaxHealth * 0.6f;
    EndLastWave();
    AwaitEndPanel();
    EXPECT_EQ(LevelProgressionSystem::GetLevelStars("5"), 2);
}

TEST_F(LevelEnd, ADefeatSavesOnlyTheLootThatHadLanded) {
    Start();
    const int gold = Owned("Gold");
    Drop("Gold", 8);
    Advance(2);
    // This drop gets no time to land before the castle falls, so only the earlier 8 may be found
    // in the save.
    Drop("Gold", 100);
    FellCastle();
    // The fall first brings up the revive offer, and the defeat follows once it is turned down.
    player.Tap("GiveUp");
    EXPECT_EQ(AwaitEndPanel(), "DEFEAT!");

    Relaunch("Level_2");
    EXPECT_EQ(Owned("Gold"), gold + 8);
    EXPECT_EQ(LevelProgressionSystem::GetLevelStars("1"), 0);
}

TEST_F(LevelEnd, AWinWithoutATableStillShowsThePanel) {
    Start();
    // With no tables left the win finds nothing to pay, and that must not keep the panel from
    // opening.
    LevelManager::Instance()->rewardConfigs.clear();
    EndLastWave();
    EXPECT_EQ(AwaitEndPanel(), "VICTORY!");
}

TEST_F(LevelEnd, TheLastLevelOpensTheNextDifficultyAndNeverAnEarlierOne) {
    Start("Level_12", "11");
    EndLastWave();
    AwaitEndPanel();
    EXPECT_EQ(PlayerSave().highestUnlockedDifficulty, MapDiffuculty::Hard);

    // Finishing the last level on Normal leads to Hard, which would be a step back from here. The
    // second call names a level that is not the last. Neither may change the value.
    PlayerSave().highestUnlockedDifficulty = MapDiffuculty::NoMercy;
    TryUnlockNextDifficultyChainIfEligible("11", MapDiffuculty::Normal);
    TryUnlockNextDifficultyChainIfEligible("10", MapDiffuculty::NoMercy);
    EXPECT_EQ(PlayerSave().highestUnlockedDifficulty, MapDiffuculty::NoMercy);
}

TEST_F(LevelEnd, ABossRushPaysItsBestWaveAndLeavesTheCampaignAlone) {
    Start("BossRushScene");
    PlayerSave().selectedDifficulty = MapDiffuculty::Hard;
    const int gold = Owned("Gold");
    const int shards = Owned("BjornShard");
    // The lower number comes second on purpose: the best wave counts, not the latest.
    LevelManager::Instance()->OnBossDefeated(2);
    LevelManager::Instance()->OnBossDefeated(1);
    FellCastle();
    EXPECT_EQ(AwaitEndPanel(), "VICTORY!");
    // The run is already over, so neither call may pay a second time.
    LevelManager::Instance()->WinGame();
    LevelManager::Instance()->HandleCastleDestroyed();

    // The second threshold alone, on Hard: 400 and 2, each times 1.15 with ties to even.
    Relaunch("Level_2");
    EXPECT_EQ(Owned("Gold"), gold + 460);
    // 2 times 1.15 is 2.3, which rounds to 2.
    EXPECT_EQ(Owned("BjornShard"), shards + 2);
    // Start has set the current level to "1", so a boss rush that wrongly counted as a campaign
    // win would show here as stars, as an opened level 2 or as the Fire tower.
    EXPECT_EQ(LevelProgressionSystem::GetLevelStars("1"), 0);
    EXPECT_FALSE(PlayerSave().unlockedLevelIds.Contains("2"));
    EXPECT_EQ(CopiesOf("Fire"), 0);
}

TEST_F(LevelEnd, AnEndlessRunIsNeverWonAndHandsTheModeBack) {
    Start("Level_Endless");
    WaveManager::Instance()->endlessTotalScore = 42;
    // The end of a last wave wins a campaign level, but an endless run goes on until its castle
    // falls.
    EndLastWave();
    EXPECT_FALSE(LevelManager::Instance()->IsGameEnded());

    LevelManager::Instance()->HandleCastleDestroyed();
    AwaitEndPanel();
    player.WaitUntilVisible("\"x42\"");
    EXPECT_EQ(Player::Read("WaveReached"), "1/∞");
    // The score is shown on a tile like a reward, yet it is not added to the owned resources.
    EXPECT_EQ(Owned("EndlessScore"), 0);

    player.Tap("ReturnToMenu");
    player.WaitUntilScene("MainMenu");
    EXPECT_TRUE(GameModeManager::Instance()->IsCampaign());
}

TEST_F(LevelEnd, TwoRevivesAreOfferedAndTheThirdFallEndsTheLevel) {
    Start("Level_6", "5");
    // Five shards would pay for more than two revives, so it is the limit on revives that ends the
    // level and not a lack of shards.
    ResourceManager::Instance()->Set(Resource("ReviveShard"), 5);
    for (int revives = 1; revives <= 2; ++revives) {
        FellCastle(0);
        // Both castles fall, but they share one offer, and one payment restores them both.
        FellCastle(1);
        EXPECT_EQ(FindAll<RevivePanelController>().Count(), 1);
        EXPECT_EQ(Time::Scale(), 0);
        player.Tap("Revive");
        EXPECT_EQ(Owned("ReviveShard"), 5 - revives);
        EXPECT_EQ(CastleAt(1).CurrentHealth, CastleAt(1).MaxHealth);
        EXPECT_EQ(Time::Scale(), 1);
    }
    // One castle is enough, and the level is over at once, with no offer in between.
    FellCastle();
    EXPECT_TRUE(LevelManager::Instance()->IsGameEnded());
}

TEST_F(LevelEnd, AReviveAfterTheLastWaveIsPaidOnceAndWins) {
    Start();
    FellCastle();
    // The last wave ends while the offer is still open, so the win has to wait for the answer.
    EndLastWave();
    const int tokens = Owned("ReviveShard");
    RevivePanelController::Instance()->OnReviveClicked();
    // The second click stands for a double tap; the offer is already used up and must not take
    // another token.
    RevivePanelController::Instance()->OnReviveClicked();
    EXPECT_EQ(Owned("ReviveShard"), tokens - 1);
    EXPECT_EQ(AwaitEndPanel(), "VICTORY!");
}

TEST_F(LevelEnd, AnUnansweredOfferLosesTheLevel) {
    Start();
    FellCastle();
    Advance(10.5f);
    EXPECT_EQ(Player::Read("RevivePanel/Countdown"), "0");
    // The countdown has reached 0, but the defeat follows a little later and not in the same
    // moment.
    EXPECT_FALSE(LevelManager::Instance()->IsGameEnded());
    EXPECT_EQ(AwaitEndPanel(), "DEFEAT!");
}

TEST_F(LevelEnd, TheTutorialsReviveIsFreeAndWaits) {
    // Launched directly, because Start would mark the tutorial as completed and so bring up the
    // ordinary offer.
    Launch("Level_1");
    const int tokens = Owned("ReviveShard");
    FellCastle();
    // Longer than the countdown of an ordinary offer, which would have ended in defeat by now.
    Advance(15);
    player.Tap("FreeRevive");
    EXPECT_TRUE(CastleAt().HasAlive());
    EXPECT_EQ(Owned("ReviveShard"), tokens);
    // The free revive also leaves the count of used revives alone, so it takes nothing from the
    // usual two.
    EXPECT_EQ(*ReviveSessionManager::UsedRevives, 0);
}

TEST_F(LevelEnd, EachTowerIsGrantedByTheChapterThatItNames) {
    Start();
    const auto& tables = Assets::Get<LevelRewardDatabaseSO>("LevelRewardDatabase");
    for (const TowerDefinitionSO* tower : MetaSaveManager::Instance()->towerDatabase->All()) {
        if (tower->requiredChapter > 0) {
            // Chapters count from 1 and the tables from 0, so chapter 1 reads index 0. Towers with
            // no chapter above 0 are passed over. A count of exactly 1 rules out both a missing
            // grant and a double one.
            const auto& granted = tables.GetByIndex(tower->requiredChapter - 1)->UnlockTowerIDs;
            EXPECT_EQ(std::ranges::count(granted, tower->towerID), 1) << tower->towerID;
        }
    }
}

TEST_F(LevelEnd, TheRouterWaitsForTheTutorialAndAnswersOnce) {
    Launch("Level_2");
    int reopened = 0;
    GameEndRouter::OnReturnToEndless.Add(*this, [&] { ++reopened; });
    GameEndRouter& router = GameEndRouter::Ensure();
    router.GoToMainMenu(GameEndSource::Endless);
    // The return is asked for while the tutorial is unfinished; it is held back, not dropped, and
    // the next call after the tutorial delivers it.
    router.HandleReturnFlow();
    EXPECT_EQ(reopened, 0);

    PlayerSave().tutorialMetaCompleted = true;
    router.HandleReturnFlow();
    // The first call has used up the pending return, so this one must do nothing.
    router.HandleReturnFlow();
    EXPECT_EQ(reopened, 1);
}

TEST_F(LevelEnd, OnlyTheStartGoldOutlivesARun) {
    Start();
    const int gold = GameplayDatabase::Ensure().InnitGold();
    const int nodes = GameplayDatabase::Ensure().InnitNodeCount();
    // Both starting values are raised, but after the relaunch only the gold keeps its increase.
    GameplayDatabase::Ensure().IncrementInnitGold(25);
    GameplayDatabase::Ensure().IncrementInnitNodeCount(1);
    Relaunch("Level_2");
    EXPECT_EQ(GameplayDatabase::Ensure().InnitGold(), gold + 25);
    EXPECT_EQ(GameplayDatabase::Ensure().InnitNodeCount(), nodes);
}

TEST_F(LevelEnd, ARolledTableKeepsToItsChancesAndRanges) {
    Start();
    LevelRewardSO table;
    // One row for each case: a guaranteed one with a range, one whose chance of -1 can never come
    // up, and one whose chance of 100 is certain. Two rewards are left, in the order of the rows.
    table.baseRewardEntries = {
        {.resourceType = Resource("Gold"), .isGuaranteed = true, .minAmount = 3, .maxAmount = 5, .useMinMax = true},
        {.resourceType = Resource("Diamond"), .dropChance = -1, .fixedAmount = 1},
        {.resourceType = Resource("Energy"), .dropChance = 100, .fixedAmount = 2},
    };
    const std::vector<RewardEntry> rolled = LevelManager::GenerateFinalRewards(table, MapDiffuculty::Hard);
    ASSERT_EQ(Count(rolled), 2);
    // 4 give or take 1 is the whole range from 3 to 5.
    EXPECT_NEAR(rolled[0].amount, 4, 1);
    EXPECT_EQ(rolled[1].amount, 2);

    LevelManager::MarkWaveRewardGiven(3, 7);
    EXPECT_TRUE(LevelManager::HasGivenWaveReward(3, 7));
    // The same second number with another first one has not been marked, so both numbers make up
    // the key.
    EXPECT_FALSE(LevelManager::HasGivenWaveReward(2, 7));
}

} // namespace

} // namespace orsk
