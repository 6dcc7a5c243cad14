/*
 * Covers three ways of earning by progress: milestones paid for with stars, rewards for levelling
 * up, and castle stages bought with Gold. Tests write stars, level or Gold straight into the save
 * and then act through the menu or the managers. Many relaunch before the final checks, so what
 * they read must have been stored. The castle tests also enter a level to see the bonuses at work.
 */
#include "battle/castle/castle.h"
#include "battle/castle/castle_health.h"
#include "core/definitions/definition_database.h"
#include "menu/castle/castle_screen.h"
#include "menu/castle/castle_upgrade_manager.h"
#include "progress/badges/badges.h"
#include "progress/campaign/level_progression.h"
#include "rewards_test.h"
#include "widgets/kit/lists.h"

namespace orsk {
namespace {

class StarTrackTest : public RewardsTest {
protected:
    static void EarnStars(int stars, MapDiffuculty difficulty = MapDiffuculty::Normal) {
        // Gives three stars per level until they run out: 11 become 3, 3, 3 and 2.
        for (int level = 0; stars > 0; ++level, stars -= 3) {
            PlayerSave().levelStars[ToText(level)][difficulty] = Min(stars, 3);
        }
    }

    void OpenTrack() {
        // The stars went straight into the save, so the menu is loaded anew to show them.
        PlayLevelFor({});
        player.Tap("Play");
        player.Tap("Campaign");
    }

    void Claim(int stars) {
        player.ScrollTo(Format("Milestone_{0}/Claim", stars));
        player.Tap(Format("Milestone_{0}/Claim", stars));
        player.WaitUntilVisible("RewardPopup");
        player.Tap("RewardPopup/Continue");
    }

    template <class Instances> static bool Owns(const Instances& owned, std::string_view id) {
        // The search goes through the values because the maps are not keyed by definition id.
        return std::ranges::any_of(owned, [&](const auto& entry) { return entry.second.DefinitionID == id; });
    }
};

TEST_F(StarTrackTest, AMilestoneIsClaimedOnceWithTheStarsOfItsOwnDifficulty) {
    EarnStars(11);
    EarnStars(2, MapDiffuculty::Hard);
    OpenTrack();
    // 11 Normal and 2 Hard stars make 13, which would be enough here if the difficulties were
    // added up.
    EXPECT_FALSE(player.Sees("Milestone_12/Claim"));
    Claim(9);
    // Flags are kept by position, so claiming the third milestone first puts two unclaimed ones
    // before it. Those two keep the badge on the Play button.
    EXPECT_EQ(PlayerSave().claimedStarRewards[MapDiffuculty::Normal], std::vector({false, false, true}));
    EXPECT_TRUE(MetaNotificationManager::IsActive("PlayButton"));

    ComeBackAfter({});
    OpenTrack();
    EXPECT_FALSE(player.Sees("Milestone_9/Claim"));
    Claim(3);
    Claim(6);
    EXPECT_EQ(Held("CommonSummonShard"), 3);
    EXPECT_FALSE(MetaNotificationManager::IsActive("PlayButton"));
}

TEST_F(StarTrackTest, NormalEarnsEverySpellAndTheWellAsThingsToPlayWith) {
    // Twelve levels of three stars; the last milestone must lie within them for the claims below
    // to succeed.
    EarnStars(36);
    OpenTrack();
    const auto& stages = Assets::Get<StarRewardStageSO>("NormalStars").rewardStages;
    for (const StarRewardStage& stage : stages) {
        Claim(stage.requiredStars);
    }
    // Only the trail between two milestones has a bar, also once they are claimed.
    const auto hasBar = [](int stars) {
        return FindNamed(Format("Milestone_{0}", stars))->FindDescendant("Bar")->IsActive();
    };
    EXPECT_TRUE(hasBar(stages.front().requiredStars));
    EXPECT_FALSE(hasBar(stages.back().requiredStars));
    ComeBackAfter({});
    for (const auto& spell : MetaSaveManager::Instance()->abilityDatabase->AllAbilities) {
        EXPECT_TRUE(Owns(PlayerSave().spellInstances, spell->ID())) << spell->ID();
    }
    EXPECT_TRUE(Owns(PlayerSave().towerInstances, "WellTower"));
    EXPECT_TRUE(PlayerSave().heroes["Thor"].isUnlocked);
}

TEST_F(StarTrackTest, NoHeroDependsOnLuck) {
    for (const StarRewardStageSO& track : Assets::All<StarRewardStageSO>()) {
        for (const StarRewardStage& stage : track.rewardStages) {
            if (stage.reward.resourceHero) {
                PlayerSave().heroes[stage.reward.resourceHero->HeroID].isUnlocked = true;
            }
        }
    }
    // Heroes unlocked from the start pass as they are, and the others must come from one of the
    // tracks.
    for (const auto& [id, hero] : PlayerSave().heroes) {
        EXPECT_TRUE(hero.isUnlocked) << id;
    }
}

using LevelUpRewardTest = RewardsTest;

TEST_F(LevelUpRewardTest, TheLastLevelPassedPaysOnceEvenIfThePlayerQuitsOnThePopUp) {
    const int gold = Held("Gold");
    // Enough for two levels at once, from 1 to 3, so one pop-up follows the other.
    MetaSaveManager::Instance()->AddXP(MetaSaveManager::GetXPThresholdForLevel(1) +
                                       MetaSaveManager::GetXPThresholdForLevel(2));
    PlayLevelFor({});
    player.WaitUntilVisible("LevelUpPopup");
    EXPECT_EQ(player.Read("LevelUpPopup/Level"), "2");
    Advance(3);
    EXPECT_EQ(player.Read("LevelUpPopup/Level"), "3");

    // Quits with the second pop-up still open. The 300 Gold is the pay for both levels together,
    // so losing or repeating a payment would show.
    ComeBackAfter({});
    Advance(3);
    EXPECT_FALSE(player.Sees("LevelUpPopup"));
    EXPECT_EQ(Held("Gold"), gold + 300);
}

using CastleUpgradeTest = RewardsTest;

TEST_F(CastleUpgradeTest, BoughtStagesStrengthenTheCastleOfTheNextLevel) {
    PlayerSave().playerLevel = 2;
    // The exact price of the first three stages together, bought below with both kinds of button.
    Hold("Gold", 540);
    player.Tap("Shelf/Castle");
    player.Tap("UpgradeNext");
    player.Tap("Stage_2/Buy");
    player.Tap("UpgradeNext");
    EXPECT_EQ(Held("Gold"), 0);
    EXPECT_TRUE(player.Sees("\"Range +0.5\""));
    EXPECT_FALSE(MetaNotificationManager::IsActive("CastleUpgrade"));

    Relaunch("Level_1");
    // Expectations start from the asset's own values, so rebalancing the castle does not break
    // them.
    const CastleStats& base = Assets::Get<CastleStats>("Castle");
    const Castle& castle = *Find<Castle>();
    EXPECT_EQ(castle.HealthComponent->CurrentHealth, base.MaxHealth + 100);
    EXPECT_EQ(castle.Stats.Damage, base.stats.Damage + 2);
    EXPECT_EQ(castle.Stats.Range, base.stats.Range + 0.5f);
}

TEST_F(CastleUpgradeTest, NeitherButtonSellsAStageAboveThePlayersLevel) {
    CastleUpgradeManager& castle = *CastleUpgradeManager::Instance();
    Hold("Gold", 100'000);
    PlayerSave().playerLevel = 2;
    // Gold is ample, so the loop ends at the first stage that asks for a higher level, here the
    // fourth.
    while (castle.CanUpgradeNext()) {
        castle.UpgradeNext();
    }
    player.Tap("Shelf/Castle");
    Advance(1);
    // CanUpgrade still agrees at this point, so the level limit rests on CanUpgradeNext and on the
    // buttons.
    EXPECT_TRUE(castle.CanUpgrade("Health", CastleUpgradeType::Health));
    EXPECT_TRUE(player.Sees("Stage_4/Buy"));
    EXPECT_FALSE(player.CanTap("Stage_4/Buy") || player.CanTap("UpgradeNext"));
}

TEST_F(CastleUpgradeTest, NothingIsSoldWithoutGoldOrPastTheEnd) {
    CastleUpgradeManager& castle = *CastleUpgradeManager::Instance();
    Hold("Gold", 99);
    castle.UpgradeNext();
    EXPECT_EQ(PlayerSave().castleUpgrades.totalUpgrades, 0);

    Hold("Gold", 1'000'000);
    // Runs once more than there are stages, so the last call meets the end of the track.
    // UpgradeNext gets there without the player's level being raised; code that must respect the
    // level has to ask CanUpgradeNext first, as the neighbouring tests do.
    for (int i = 0; i <= Count(castle.upgradeDefinitions); ++i) {
        castle.UpgradeNext();
    }
    castle.Upgrade(CastleUpgradeType::Range);
    EXPECT_EQ(PlayerSave().castleUpgrades.totalUpgrades, Count(castle.upgradeDefinitions));
    // The sum the manager works out must match the running total kept in the save.
    EXPECT_EQ(castle.GetTotalIncreases().health, PlayerSave().castleUpgrades.totalHealthBonus);
}

TEST_F(CastleUpgradeTest, TheTrackOpensAtItsStartAndAtItsEndOnceAllIsBought) {
    CastleUpgradeManager& castle = *CastleUpgradeManager::Instance();
    const ScrollList& track = *CastleUpgradeUIController::Instance()->scrollRect;
    player.Tap("Shelf/Castle");
    Advance(1);
    EXPECT_EQ(track.NormalizedPosition(), 0);
    player.Tap("CastlePage/Back");

    Hold("Gold", 1'000'000);
    // Keeps the level from ending the loop below before the last stage.
    PlayerSave().playerLevel = 100;
    while (castle.CanUpgradeNext()) {
        castle.UpgradeNext();
    }
    player.Tap("Shelf/Castle");
    Advance(1);
    EXPECT_NEAR(track.NormalizedPosition(), 1, 0.001f);
    EXPECT_TRUE(player.CanTap(Format("Stage_{0}/Info", Count(castle.upgradeDefinitions))));
}

} // namespace
} // namespace orsk
