#pragma once

#include "core/stats/stat_type.h"
#include "engine/time/date_time.h"

#include <string>
#include <vector>

// The rows of `PlayerSaveData`. Their field names are the save format: never rename one.

namespace orsk {

class Archive;

/// A row of something that the player may or may not own yet.
struct IUnlockable {
    bool isUnlocked = false;

    bool IsUnlocked() const { return isUnlocked; }
};

/// The player's progress with one hero.
struct HeroSaveData : IUnlockable {
    /// 0 until the hero is owned.
    int CurrentLevel = 0;
    int currentXP = 0;
    // 0 means that the definition's value applies.
    float Health = 0;
    float Damage = 0;
    std::string ActiveAbilityID;
    int AwakeningLevel = 0;
    std::vector<std::string> equippedTraitIDs;
    int LevelCapOverride = 0;

    void Fields(Archive& a);
};

/// The older row for each tower definition. What the player builds with is a `TowerInstanceData`.
struct TowerSaveData : IUnlockable {
    int level = 0;
    bool isEquipped = false;
    std::vector<std::string> equippedTraitIDs;

    void Fields(Archive& a);
};

/// The older row for a spell definition. What the player casts is a `SpellInstanceData`.
struct SpellSaveData : IUnlockable {
    bool isEquipped = false;
    int level = 0;
    StatMap BaseStats;

    void Fields(Archive& a);
};

enum class ChestState { Empty, Locked, Unlocking, Queued, ReadyToOpen };

/// One slot for a timed chest.
struct ChestSaveData {
    std::string chestID;
    ChestState state = ChestState::Empty;
    /// When the current stretch of unlocking began, in UTC ticks.
    std::int64_t startTicks = 0;
    /// In seconds.
    float remainingTime = 0;

    void Fields(Archive& a);
};

enum class CastleUpgradeType { Damage, Range, Health };

/// The upgrades bought for the castle, and the bonuses that they add up to.
struct CastleUpgradeSaveData {
    int totalUpgrades = 0;
    int damageUpgradeLevel = 0;
    int rangeUpgradeLevel = 0;
    int healthUpgradeLevel = 0;
    float totalDamageBonus = 0;
    float totalRangeBonus = 0;
    float totalHealthBonus = 0;

    void Fields(Archive& a);
};

/// How far the player has come with one quest.
struct QuestInstanceData {
    std::string questID;
    int progress = 0;
    bool isCompleted = false;
    bool isClaimed = false;

    void Fields(Archive& a);
};

/// The daily or the weekly quests.
struct QuestSaveData {
    DateTime lastRefreshTimeUtc;
    std::vector<QuestInstanceData> activeQuests;

    void Fields(Archive& a);
};

/// One slot of the daily offers: what it offers, at what price, and whether it was bought.
struct DailyOfferSlotData {
    int slotIndex = 0;
    bool isUnlocked = false;
    bool isPurchased = false;
    std::string offeredResourceID;
    int amount = 0;
    std::string currencyType;
    int price = 0;

    void Fields(Archive& a);
};

/// Today's daily offers.
struct DailyOffersSaveData {
    /// When the next refresh is due.
    DateTime lastRefreshUtc;
    std::vector<DailyOfferSlotData> slots;

    void Fields(Archive& a);
};

/// How far the player has come with an offer that pays over several days.
struct MultiDayOfferProgress {
    std::string offerID;
    int currentDay = 0;
    DateTime nextClaimTimeUtc;

    void Fields(Archive& a);
};

/// The kind of player by which offers are chosen.
enum class PlayerSegment { Starter, Minnow, Dolphin, Whale, Grinder, Explorer, Passive };

} // namespace orsk
