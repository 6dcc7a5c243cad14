/*
 * Reads shop products from content, checks them and pays them into the wallet. Single products and
 * packs differ only in their fields and in Contents, which Check and Grant both go through, so
 * what is checked is what is paid.
 */
#include "progress/shop/shop_products.h"

#include "core/resources/resource_manager.h"
#include "core/rewards/wallet_reward.h"
#include "core/save/meta_save_manager.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"

namespace orsk {

void ShopProductBaseSO::Grant(std::string_view reason) const { EarnAll(Contents(), reason); }

void ShopProductBaseSO::Fields(Archive& a) {
    ProductID = AssetName();
    a("ProductID", ProductID)("ProductName", ProductName)("ProductPrice", ProductPrice);
    a.Require("ProductIcon", ProductIcon);
}

void ShopProductBaseSO::Check(Problems& problems) const {
    // FindProduct returns the first match, so of two products with one id it is the later that is
    // reported here.
    problems.Require(FindProduct(ProductID) == this, "another product has the id '{0}'", ProductID);
    problems.Require(!Contents().empty(), "it pays nothing");
    for (const RewardEntry& row : Contents()) {
        // The wallet check takes the resource by reference, so a row without one must be caught
        // before it.
        if (row.resourceType) {
            CheckWalletReward(*row.resourceType, row.amount, problems);
        } else {
            problems.Add("a product pays resources only");
        }
    }
}

void ShopSingleProductSO::Fields(Archive& a) {
    ShopProductBaseSO::Fields(a);
    a("shopProductType", shopProductType).Require("resourceType", resourceType).Require("amount", amount);
}

void ShopPackProductSO::Fields(Archive& a) {
    ShopProductBaseSO::Fields(a);
    a.Require("rewards", rewards);
}

// Searches single products and packs together, so an id must be unique across both.
const ShopProductBaseSO* FindProduct(std::string_view productID) {
    for (const ShopProductBaseSO& product : Assets::All<ShopProductBaseSO>()) {
        if (product.ProductID == productID) {
            return &product;
        }
    }
    return nullptr;
}

void TakeProduct(const ShopProductBaseSO& product) {
    product.Grant("shop_product");
    SaveProgress();
}

// Earns row by row and does not save. Each row needs a resource type, which Check demands of
// products.
void EarnAll(const std::vector<RewardEntry>& rows, std::string_view reason) {
    for (const RewardEntry& row : rows) {
        ResourceManager::Instance()->Earn(row.resourceType, row.amount, reason);
    }
}

void RegisterProductAssets(AssetTypes& types) { types.Add<ShopSingleProductSO, ShopPackProductSO>(); }

} // namespace orsk
