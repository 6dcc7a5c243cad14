/*
 * Loads and checks the chest kinds and their reward tables, and rolls a table into a payout. A
 * kind and its table are joined by chestID alone. ReturnMyChestRewards rolls the rows and pays the
 * wallet, and GrantAndReturnRewards calls it and turns the result into icons for display. Call
 * just one of the two for an opening, since each call rolls and pays afresh.
 */
#include "menu/chests/chest_data.h"

#include "core/resources/resource_manager.h"
#include "core/rewards/wallet_reward.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "engine/math/random.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {

const std::string& ChestDataSO::DisplayName() const { return keyType->resourceName; }

void ChestDataSO::Fields(Archive& a) {
    // Set before the archive reads the field, so the asset's name stands as the default.
    chestID = AssetName();
    a("chestID", chestID).Require("icon", icon).Require("openedIcon", openedIcon)("glowColor", glowColor);
    a("openType", openType)("openDuration", openDuration)("requiredKey", requiredKey).Require("keyType", keyType);
    a("keysRequired", keysRequired).Require("diamondType", diamondType)("diamondPerSecond", diamondPerSecond);
    a("fixedOpenAmount", fixedOpenAmount);
}

void ChestDataSO::Check(Problems& problems) const {
    // ChestManager looks up a wallet resource's kind by comparing resourceID with chestID, so with
    // different ids the chest would stay in the wallet.
    problems.Require(keyType->resourceID == chestID, "it is never placed unless its keyType is the resource '{0}'",
                     chestID);
    problems.Require(openDuration > 0 && diamondPerSecond > 0 && fixedOpenAmount > 0,
                     "openDuration, diamondPerSecond and fixedOpenAmount must be above 0");
    const ChestRewardConfigSO* table = ChestRewardManager::GetRewardConfig(chestID);
    // A guaranteed row is granted whatever the roll, so a table that passes this check never
    // yields an empty list.
    problems.Require(table && std::ranges::any_of(table->rewards, &ChestRewardEntry::isGuaranteed),
                     "it needs a reward table with a guaranteed row");
}

// A guaranteed row is granted without a roll. Otherwise a chance of 0.25 grants on about one roll
// in four.
bool ChestRewardEntry::ShouldGrant() const { return isGuaranteed || Random().Value() <= chance; }

// An upper bound below the lower one is raised to it: a minimum of 5 with a maximum of 1 gives 5
// each time.
int ChestRewardEntry::RollAmount() const { return Random().RangeInclusive(minAmount, Max(maxAmount, minAmount)); }

void ChestRewardEntry::Fields(Archive& a) {
    a.Require("resourceType", resourceType)("minAmount", minAmount)("maxAmount", maxAmount);
    a("chance", chance)("isGuaranteed", isGuaranteed)("isNewUnlock", isNewUnlock);
}

void ChestRewardConfigSO::Fields(Archive& a) { a.Require("chestID", chestID)("rewards", rewards); }

void ChestRewardConfigSO::Check(Problems& problems) const {
    for (const ChestRewardEntry& row : rewards) {
        CheckWalletReward(*row.resourceType, row.minAmount, problems);
        // This holds for guaranteed rows too, although their chance is not used. The default of 1
        // passes.
        problems.Require(row.chance > 0 && row.chance <= 1, "a chance is a share of 1, not {0}", row.chance);
    }
}

const ChestRewardConfigSO* ChestRewardManager::GetRewardConfig(std::string_view chestID) {
    // If two tables carry the same chestID, the first one found is used.
    for (const ChestRewardConfigSO& table : Assets::All<ChestRewardConfigSO>()) {
        if (table.chestID == chestID) {
            return &table;
        }
    }
    return nullptr;
}

std::vector<ResolvedReward> ChestRewardManager::ReturnMyChestRewards(std::string_view chestID) {
    const ChestRewardConfigSO* table = GetRewardConfig(chestID);
    if (!table) {
        Log::Warning("[ChestRewardManager] Reward config not found for chestID: {0}", chestID);
        return {};
    }
    std::vector<ResolvedReward> paid;
    for (const ChestRewardEntry& row : table->rewards) {
        if (row.ShouldGrant()) {
            paid.push_back({row.resourceType, row.RollAmount()});
            // The stored amount is paid, not a second roll, so the wallet gets exactly what the
            // caller is told.
            ResourceManager::Instance()->Earn(row.resourceType, paid.back().Amount);
        }
    }
    return paid;
}

std::vector<IconAmount> ChestRewardManager::GrantAndReturnRewards(std::string_view chestID) {
    std::vector<IconAmount> shown;
    for (const auto& [resource, amount] : ReturnMyChestRewards(chestID)) {
        shown.push_back({resource->resourceIcon, amount});
    }
    return shown;
}

void RegisterChestAssets(AssetTypes& types) { types.Add<ChestDataSO, ChestRewardConfigSO>(); }

} // namespace orsk
