#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/data/asset.h"

#include <string>
#include <vector>

namespace orsk {

class AssetTypes;
class Sprite;

/// Something that a shop or an offer hands out.
class ShopProductBaseSO : public Asset {
public:
    /// The asset's name unless content gives another. Saves hold those of offers.
    std::string ProductID;
    std::string ProductName;
    Ref<const Sprite> ProductIcon;
    /// In diamonds where it is sold for diamonds. Nothing is ever sold for money.
    float ProductPrice = 0;

    int DiamondPrice() const { return static_cast<int>(ProductPrice); }
    /// What it pays at once.
    virtual std::vector<RewardEntry> Contents() const = 0;
    /// Earns its contents as they stand. Saving is up to the caller.
    void Grant(std::string_view reason) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

enum class ShopProductType { Gold, Diamond };

/// One amount of one resource.
class ShopSingleProductSO final : public ShopProductBaseSO {
public:
    ShopProductType shopProductType = ShopProductType::Gold;
    Ref<const ResourceTypeSO> resourceType;
    int amount = 0;

    std::vector<RewardEntry> Contents() const override { return {{resourceType, amount}}; }
    void Fields(Archive& a) override;
};

/// Several resources together.
class ShopPackProductSO final : public ShopProductBaseSO {
public:
    std::vector<RewardEntry> rewards;

    std::vector<RewardEntry> Contents() const override { return rewards; }
    void Fields(Archive& a) override;
};

/// What a product that costs nothing shows in place of a price.
inline constexpr std::string_view FreeLabel = "FREE";

/// Null for an unknown id.
const ShopProductBaseSO* FindProduct(std::string_view productID);
/// Grants a product that is there for the taking, and saves.
void TakeProduct(const ShopProductBaseSO& product);
void EarnAll(const std::vector<RewardEntry>& rows, std::string_view reason);

void RegisterProductAssets(AssetTypes& types);

} // namespace orsk
