/*
 * Reads and checks the content of the key chests, and answers whether the wallet covers a chest's
 * price. Fields binds members to their keys, through Require where content must give them. Check
 * reports unusable values as problems, while a pool whose chances miss 100 only gets a warning.
 */
#include "menu/key_chests/key_chest_config.h"

#include "core/resources/resource_manager.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"

namespace orsk {

void KeyChestRewardEntry::Fields(Archive& a) {
    a.Require("resourceType", resourceType)("dropChance", dropChance)("isGuaranteed", isGuaranteed);
    a("useMinMax", useMinMax)("fixedAmount", fixedAmount)("minAmount", minAmount)("maxAmount", maxAmount);
    a("showInPreview", showInPreview);
}

void KeyChestRewardPoolSO::Fields(Archive& a) { a.Require("rewards", rewards); }

void KeyChestRewardPoolSO::Check(Problems& problems) const {
    float total = 0;
    for (const KeyChestRewardEntry& row : rewards) {
        // Negative weights count as 0, so that they cannot hide a surplus elsewhere: 110 and -10
        // total 110, not 100.
        total += Max(row.dropChance, 0.f);
        // Tests the lowest payout of the mode in use: a row from 0 to 3 is reported even if its
        // fixedAmount is 1.
        problems.Require((row.useMinMax ? row.minAmount : row.fixedAmount) > 0, "a row could pay nothing");
    }
    problems.Require(total > 0, "no row can drop");
    // Leaves room for rounding in the sum: up to a total of 100 the tolerance is 0.0001, so three
    // rows of 33.3 still warn.
    if (std::abs(total - 100) > 1e-6f * Max(total, 100.f)) {
        Log::Warning("[KeyChestRewardPoolSO] RewardPool total dropChance is {0:0.##} (recommended: 100). Pool: {1}",
                     total, AssetName());
    }
}

bool KeyChestConfigSO::HasKeys() const { return ResourceManager::Instance()->HasEnoughResource(keyType, keyCost); }

bool KeyChestConfigSO::HasDiamonds() const {
    return diamondType && ResourceManager::Instance()->HasEnoughResource(diamondType, diamondCost);
}

void KeyChestConfigSO::Fields(Archive& a) {
    // Set before the fields are read, so that it remains where content gives no chestID.
    chestID = AssetName();
    a("chestID", chestID).Require("chestIcon", chestIcon).Require("openedIcon", openedIcon)("glow", glow);
    a("displayName", displayName)("description", description);
    a.Require("keyType", keyType)("keyCost", keyCost)("canUnlockWithAd", canUnlockWithAd);
    a("allowDiamondFallback", allowDiamondFallback)("diamondType", diamondType)("diamondCost", diamondCost);
    a.Require("rewardPool", rewardPool);
}

void KeyChestConfigSO::Check(Problems& problems) const {
    problems.Require(!chestID.empty(), "adverts are counted by chestID, so it must not be empty");
    problems.Require(!allowDiamondFallback || diamondType, "allowDiamondFallback needs a diamondType");
}

void RegisterKeyChestAssets(AssetTypes& types) { types.Add<KeyChestRewardPoolSO, KeyChestConfigSO>(); }

} // namespace orsk
