/*
 * Lists the stored names of the smaller records that make up the player's save. Each Fields method
 * covers one type, and the containers among them, such as the quest and offer sets, hold lists of
 * rows with a Fields method of their own. Nothing is checked or computed here.
 */
#include "core/save/save_records.h"

#include "engine/data/archive.h"

namespace orsk {

void HeroSaveData::Fields(Archive& a) {
    // isUnlocked comes from IUnlockable, which has no Fields of its own, so each unlockable row
    // has to list it itself. The mixed capitals are part of the stored names and differ between
    // rows: "CurrentLevel" here, "level" for towers and spells.
    a("isUnlocked", isUnlocked)("CurrentLevel", CurrentLevel)("currentXP", currentXP)("Health", Health);
    a("Damage", Damage)("ActiveAbilityID", ActiveAbilityID)("AwakeningLevel", AwakeningLevel);
    a("equippedTraitIDs", equippedTraitIDs)("LevelCapOverride", LevelCapOverride);
}

void TowerSaveData::Fields(Archive& a) {
    a("isUnlocked", isUnlocked)("level", level)("isEquipped", isEquipped)("equippedTraitIDs", equippedTraitIDs);
}

void SpellSaveData::Fields(Archive& a) {
    a("isUnlocked", isUnlocked)("isEquipped", isEquipped)("level", level)("BaseStats", BaseStats);
}

void ChestSaveData::Fields(Archive& a) {
    a("chestID", chestID)("state", state)("startTicks", startTicks)("remainingTime", remainingTime);
}

void CastleUpgradeSaveData::Fields(Archive& a) {
    a("totalUpgrades", totalUpgrades)("damageUpgradeLevel", damageUpgradeLevel);
    a("rangeUpgradeLevel", rangeUpgradeLevel)("healthUpgradeLevel", healthUpgradeLevel);
    // The totals are stored beside the levels they come from, so code that raises a level must
    // update its total too.
    a("totalDamageBonus", totalDamageBonus)("totalRangeBonus", totalRangeBonus)("totalHealthBonus", totalHealthBonus);
}

void QuestInstanceData::Fields(Archive& a) {
    a("questID", questID)("progress", progress)("isCompleted", isCompleted)("isClaimed", isClaimed);
}

void QuestSaveData::Fields(Archive& a) { a("lastRefreshTimeUtc", lastRefreshTimeUtc)("activeQuests", activeQuests); }

void DailyOfferSlotData::Fields(Archive& a) {
    a("slotIndex", slotIndex)("isUnlocked", isUnlocked)("isPurchased", isPurchased);
    a("offeredResourceID", offeredResourceID)("amount", amount)("currencyType", currencyType)("price", price);
}

// Despite its name, lastRefreshUtc holds the time when the next refresh is due, so it is to be
// compared with the clock directly, without adding a day.
void DailyOffersSaveData::Fields(Archive& a) { a("lastRefreshUtc", lastRefreshUtc)("slots", slots); }

void MultiDayOfferProgress::Fields(Archive& a) {
    a("offerID", offerID)("currentDay", currentDay)("nextClaimTimeUtc", nextClaimTimeUtc);
}

} // namespace orsk
