/*
 * Describes the shop's content to the asset system and checks it. Each Fields ties members to
 * their keys in the archive, with Require for those that must be present. Each Check reports
 * values that the shop's code could not work with, such as a price of zero or an empty pool, so
 * that the selling code need not test for them again.
 */
#include "menu/shop/shop_catalog.h"

#include "core/resources/resource_manager.h"
#include "core/rewards/reward_expansion.h"
#include "core/rewards/wallet_reward.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"

#include <algorithm>

namespace orsk {

namespace {

// A missing product is reported like a price of zero; the test for null comes first, so the price
// is not read through an empty ref.
void CheckSoldForDiamonds(const ShopSingleProductSO* product, Problems& problems) {
    problems.Require(product && product->DiamondPrice() > 0, "what is sold for diamonds must cost at least one");
}

// Both ends pass, while 0 and 25 are reported. At 0, daily offers would be due again as soon as
// they were drawn.
void CheckRefreshInterval(int hours, Problems& problems) {
    problems.Require(hours > 0 && hours <= 24, "refreshIntervalHours must be 1 to 24: the countdown shows no days");
}

} // namespace

void ShopCatalog::Fields(Archive& a) {
    a("gemProducts", gemProducts)("goldProducts", goldProducts)("shardOffers", shardOffers);
    a("chapterPacks", chapterPacks)("chestConfigs", chestConfigs);
}

void ShopCatalog::Check(Problems& problems) const {
    for (const auto* list : {&goldProducts, &shardOffers}) {
        for (const ShopSingleProductSO* product : *list) {
            CheckSoldForDiamonds(product, problems);
        }
    }
}

void TimedShopConfig::Fields(Archive& a) {
    a.Require("freeRewardSO", freeRewardSO).Require("adRewardSO", adRewardSO);
    a.Require("diamondPurchaseSO", diamondPurchaseSO)("refreshIntervalHours", refreshIntervalHours);
}

void TimedShopConfig::Check(Problems& problems) const {
    CheckSoldForDiamonds(diamondPurchaseSO, problems);
    CheckRefreshInterval(refreshIntervalHours, problems);
}

// Free lands on diamonds too, so a caller has a currency to show whatever the type. The chosen id
// must be known to the resource manager, because the result is dereferenced.
const ResourceTypeSO& SlotUnlockConfig::Currency() const {
    return *ResourceManager::Instance()->GetByID(currencyType == UnlockCurrencyType::Gold ? ResourceIds::Gold
                                                                                          : ResourceIds::Diamond);
}

void SlotUnlockConfig::Fields(Archive& a) {
    a("unlockedByDefault", unlockedByDefault)("currencyType", currencyType)("unlockPrice", unlockPrice);
}

void DailyOfferResourceEntry::Fields(Archive& a) {
    a.Require("resource", resource).Require("weight", weight)("amountRange", amountRange);
    a("currencyPreference", currencyPreference)("goldPriceRange", goldPriceRange);
    a("diamondPriceRange", diamondPriceRange);
}

void DailyOfferConfigSO::Fields(Archive& a) {
    a("refreshIntervalHours", refreshIntervalHours).Require("slotConfigs", slotConfigs);
    a.Require("resourcePool", resourcePool);
}

void DailyOfferConfigSO::Check(Problems& problems) const {
    CheckRefreshInterval(refreshIntervalHours, problems);
    problems.Require(!resourcePool.empty(), "the resourcePool is empty");
    for (const DailyOfferResourceEntry& entry : resourcePool) {
        const std::string& id = entry.resource->resourceID;
        // A generic scroll is exchanged for one of the player's own when the offer is drawn, so
        // the wallet check is for the other entries. They are tested with the smallest amount they
        // can offer.
        if (!RewardExpansionUtils::IsGenericScroll(id)) {
            CheckWalletReward(*entry.resource, entry.amountRange[0], problems);
        }
        // {5, 5} passes, while {0, 10} and {10, 5} are reported. The price ranges are both tested
        // even if the entry sells for one currency only; the defaults pass.
        for (const auto& [least, most] : {entry.amountRange, entry.goldPriceRange, entry.diamondPriceRange}) {
            problems.Require(0 < least && least <= most, "a range of '{0}' must rise from 1 or more", id);
        }
    }
}

void RegisterShopAssets(AssetTypes& types) {
    // Products and chests are registered here as well, since ShopCatalog refers to them.
    RegisterProductAssets(types);
    RegisterKeyChestAssets(types);
    types.Add<ShopCatalog, TimedShopConfig, DailyOfferConfigSO>();
    types.Require<DailyOfferConfigSO>("DailyOffers");
}

} // namespace orsk
