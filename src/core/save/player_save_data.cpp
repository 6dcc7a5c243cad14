/*
 * Gives the player's record its form in the file, and answers from that record whether the
 * tutorial is still ahead. Fields pairs each stored name with its member, and the record types
 * nested in it list their names in Fields methods of their own. HasAStar searches the star table,
 * and TutorialAhead weighs its answer against two tutorial flags; neither changes the record.
 */
#include "core/save/player_save_data.h"

#include "engine/data/archive.h"

namespace orsk {

// A member that is missing from this list would not reach the file and would be back at its
// default after the next load, so a new member needs an entry here too.
void PlayerSaveData::Fields(Archive& a) {
    // SaveStore::Write compares this with what the running version knows and refuses to write a
    // newer record, so an older game does not overwrite progress that it cannot fully read.
    a("SaveVersion", SaveVersion);

    a("playerName", playerName)("cloudUserId", cloudUserId)("lastCloudSyncUtc", lastCloudSyncUtc);
    a("playerLevel", playerLevel)("currentXP", currentXP)("hasUnclaimedLevelUp", hasUnclaimedLevelUp);
    a("lastUnclaimedLevel", lastUnclaimedLevel)("lastLoginTime", lastLoginTime)("lastSeenUtc", lastSeenUtc);

    a("towerInstances", towerInstances)("spellInstances", spellInstances)("heroes", heroes);

    // These ids point into the collections above, so removing an instance there leaves its id here
    // until the slot is cleared as well.
    a("equippedTowerInstanceIDs", equippedTowerInstanceIDs)("equippedSpellInstanceID", equippedSpellInstanceID);
    a("equippedHeroID", equippedHeroID);

    a("towers", towers)("spells", spells)("equippedTowerIDs", equippedTowerIDs)("equippedSpellID", equippedSpellID);

    a("currentLevelId", currentLevelId)("selectedDifficulty", selectedDifficulty);
    a("highestUnlockedDifficulty", highestUnlockedDifficulty);
    a("unlockedLevelsByDifficulty", unlockedLevelsByDifficulty)("unlockedLevelIds", unlockedLevelIds);
    a("levelStars", levelStars)("claimedStarRewards", claimedStarRewards)("rewardedWaves", rewardedWaves);
    a("castleUpgrades", castleUpgrades)("bossRushKeyCount", bossRushKeyCount);
    a("bossRushKeyLastRegenUtc", bossRushKeyLastRegenUtc);

    a("tutorialInGameCompleted", tutorialInGameCompleted)("tutorialMetaCompleted", tutorialMetaCompleted);
    a("currentTutorialStepIndex", currentTutorialStepIndex);

    a("resources", resources)("energyLastRegenUtc", energyLastRegenUtc);
    a("offlineLastUpdateTime", offlineLastUpdateTime)("offlineCollectedGoldCount", offlineCollectedGoldCount);

    a("chestSlots", chestSlots)("chestRewardedAdUsed", chestRewardedAdUsed)("chestAdRefreshUtc", chestAdRefreshUtc);
    a("dailyAdSummonCount", dailyAdSummonCount)("pityCounter", pityCounter)("hasFreeSummon", hasFreeSummon);
    a("nextFreeSummonRenewalTimeUtc", nextFreeSummonRenewalTimeUtc);

    a("dailyRewardStartDate", dailyRewardStartDate)("dailyRewardLastClaimDate", dailyRewardLastClaimDate);
    a("dailyRewardClaimMask", dailyRewardClaimMask)("dailyRewardCycleIndex", dailyRewardCycleIndex);

    a("dailyQuests", dailyQuests)("dailyQuestCompletedCount", dailyQuestCompletedCount);
    a("dailyQuestChainStageClaimed", dailyQuestChainStageClaimed)("weeklyQuests", weeklyQuests);
    a("weeklyQuestCompletedCount", weeklyQuestCompletedCount);
    a("weeklyQuestChainStageClaimed", weeklyQuestChainStageClaimed);

    a("shopNextRefreshUtc", shopNextRefreshUtc)("goldShopNextRefreshUtc", goldShopNextRefreshUtc);
    a("goldFreeRewardClaimed", goldFreeRewardClaimed)("energyFreeRewardClaimed", energyFreeRewardClaimed);
    a("goldRewardedAdUsed", goldRewardedAdUsed)("energyRewardedAdUsed", energyRewardedAdUsed);
    // The odd capitals of "totalSpentonShop" are part of the format: tidying the name would lose
    // the sum in existing saves.
    a("dailyOffers", dailyOffers)("playerSegment", playerSegment)("totalSpentonShop", totalSpentonShop);
    a("purchasedOfferIds", purchasedOfferIds)("multiDayOffers", multiDayOffers);

    a("readMessageIds", readMessageIds)("deletedMessageIds", deletedMessageIds);
    a("claimedMessageIds", claimedMessageIds);

    // It shares a record with the wallet's resources, so one write stores both the paid prize and
    // the note that the report is still owed.
    a("unreportedPrizeBalance", unreportedPrizeBalance);

    a("audioOn", audioOn)("qualityIndex", qualityIndex)("fpsTarget", fpsTarget)("vibrationOn", vibrationOn);
    a("hasShownRateAppPrompt", hasShownRateAppPrompt);

    // Listed so that loading an old save and writing it again does not drop these values. The
    // tutorial check below reads the two newer flags, not tutorialCompleted.
    a("gold", gold)("crystal", crystal)("energy", energy)("tutorialCompleted", tutorialCompleted);
    a("lastAdSummonDate", lastAdSummonDate)("dailySummonCount", dailySummonCount);
    a("lastFreeSummonTimeUtc", lastFreeSummonTimeUtc)("pendingBossRushRewards", pendingBossRushRewards);
    a("hasUnclaimedBossRushReward", hasUnclaimedBossRushReward);
}

bool PlayerSaveData::HasAStar() const {
    // Every other level opens only after the first is won, so a star anywhere will do: damage may have taken the first
    // level's own and left the others'.
    return std::ranges::any_of(levelStars, [](const auto& level) {
        // The inner map goes from difficulty to stars. An entry with 0 stars does not count as a
        // win, and an empty table gives false.
        return std::ranges::any_of(level.second, [](const auto& stars) { return stars.second > 0; });
    });
}

bool PlayerSaveData::TutorialAhead() const {
    // One star outweighs both flags, so a record that lost its flags but kept a star does not
    // bring the lessons back. Without a star both flags are needed: with only the in-game part
    // completed this is still true.
    return !HasAStar() && !(tutorialInGameCompleted && tutorialMetaCompleted);
}

} // namespace orsk
