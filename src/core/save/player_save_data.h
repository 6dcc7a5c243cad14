#pragma once

#include "core/definitions/difficulty.h"
#include "core/instances/entity_instance.h"
#include "core/resources/resource_type.h"
#include "core/rewards/reward_entry.h"
#include "core/save/id_set.h"
#include "core/save/save_records.h"

namespace orsk {

/// All of a player's progress. Features change it in place, through `PlayerSave()`, and then call `SaveProgress()`.
///
/// The field names are the save format: never rename one. A new field reads as its default from older saves.
struct PlayerSaveData {
    static constexpr int TowerSlots = 3;

    /// See `MigrationManager`.
    std::string SaveVersion = "1.0";

    // ---- The player
    std::string playerName;
    std::string cloudUserId;
    std::int64_t lastCloudSyncUtc = 0;
    int playerLevel = 1;
    /// Within the current level.
    int currentXP = 0;
    bool hasUnclaimedLevelUp = false;
    int lastUnclaimedLevel = 0;
    /// The first start-up of the latest day played, in UTC.
    DateTime lastLoginTime;
    /// The latest time that the game has seen on the clock; see `FollowClock`.
    DateTime lastSeenUtc;

    // ---- The collection, by instance id or hero id
    OrderedMap<std::string, TowerInstanceData> towerInstances;
    OrderedMap<std::string, SpellInstanceData> spellInstances;
    OrderedMap<std::string, HeroSaveData> heroes;

    // ---- The loadout. An empty id is an empty slot.
    std::vector<std::string> equippedTowerInstanceIDs = std::vector<std::string>(TowerSlots);
    std::string equippedSpellInstanceID;
    std::string equippedHeroID;

    // ---- The older collection and loadout, by definition id, which features still keep in step
    OrderedMap<std::string, TowerSaveData> towers;
    OrderedMap<std::string, SpellSaveData> spells;
    std::vector<std::string> equippedTowerIDs = std::vector<std::string>(TowerSlots);
    std::string equippedSpellID;

    // ---- The campaign, by level id
    std::string currentLevelId;
    MapDiffuculty selectedDifficulty = MapDiffuculty::Normal;
    MapDiffuculty highestUnlockedDifficulty = MapDiffuculty::Normal;
    OrderedMap<MapDiffuculty, IdSet> unlockedLevelsByDifficulty;
    /// From before levels were unlocked for each difficulty.
    IdSet unlockedLevelIds;
    OrderedMap<std::string, OrderedMap<MapDiffuculty, int>> levelStars;
    OrderedMap<MapDiffuculty, std::vector<bool>> claimedStarRewards;
    /// By level index, the waves whose reward has been paid.
    OrderedMap<int, std::vector<int>> rewardedWaves;
    CastleUpgradeSaveData castleUpgrades;
    int bossRushKeyCount = 0;
    DateTime bossRushKeyLastRegenUtc;

    // ---- The tutorial
    bool tutorialInGameCompleted = false;
    bool tutorialMetaCompleted = false;
    int currentTutorialStepIndex = 0;
    /// A star on any level, on any difficulty: it tells that the first level was won. The tutorial's last lesson is in
    /// the first level, so such a win ends the tutorial.
    bool HasAStar() const;
    /// Some of the tutorial is still to be played: its lessons lock the collection and deal the new player's towers.
    bool TutorialAhead() const;

    // ---- Resources
    /// Every save overwrites these from the wallet, so earn and spend there.
    std::vector<ResourceSaveData> resources;
    /// The clock of the energy refill. While it is "never", `lastLoginTime` stands in.
    DateTime energyLastRegenUtc;
    DateTime offlineLastUpdateTime;
    float offlineCollectedGoldCount = 0;

    // ---- Chests and summons
    std::vector<ChestSaveData> chestSlots;
    /// By chest id, within the window that ends at `chestAdRefreshUtc`.
    OrderedMap<std::string, int> chestRewardedAdUsed;
    DateTime chestAdRefreshUtc;
    int dailyAdSummonCount = 0;
    int pityCounter = 0;
    bool hasFreeSummon = false;
    DateTime nextFreeSummonRenewalTimeUtc;

    // ---- The daily reward
    DateTime dailyRewardStartDate;
    DateTime dailyRewardLastClaimDate;
    /// A bit for each claimed day of the cycle.
    int dailyRewardClaimMask = 0;
    int dailyRewardCycleIndex = 0;

    // ---- Quests
    QuestSaveData dailyQuests;
    int dailyQuestCompletedCount = 0;
    std::vector<bool> dailyQuestChainStageClaimed;
    QuestSaveData weeklyQuests;
    int weeklyQuestCompletedCount = 0;
    std::vector<bool> weeklyQuestChainStageClaimed;

    // ---- Shops and offers
    /// Of the energy shop.
    DateTime shopNextRefreshUtc;
    DateTime goldShopNextRefreshUtc;
    bool goldFreeRewardClaimed = false;
    bool energyFreeRewardClaimed = false;
    int goldRewardedAdUsed = 0;
    int energyRewardedAdUsed = 0;
    DailyOffersSaveData dailyOffers;
    PlayerSegment playerSegment = PlayerSegment::Starter;
    float totalSpentonShop = 0;
    IdSet purchasedOfferIds;
    OrderedMap<std::string, MultiDayOfferProgress> multiDayOffers;

    // ---- Mail
    IdSet readMessageIds;
    IdSet deletedMessageIds;
    IdSet claimedMessageIds;

    // ---- Leaderboard
    /// The balance whose prize is in the wallet although the back end has not been told yet; otherwise 0.
    int unreportedPrizeBalance = 0;

    // ---- Settings
    bool audioOn = true;
    int qualityIndex = 1;
    int fpsTarget = 60;
    bool vibrationOn = true;
    bool hasShownRateAppPrompt = false;

    // ---- Kept in the file as they were read; no feature uses them
    int gold = 0;
    int crystal = 0;
    int energy = 0;
    bool tutorialCompleted = false;
    DateTime lastAdSummonDate;
    int dailySummonCount = 0;
    DateTime lastFreeSummonTimeUtc;
    std::vector<RewardEntry> pendingBossRushRewards;
    bool hasUnclaimedBossRushReward = false;

    void Fields(Archive& a);
};

} // namespace orsk
