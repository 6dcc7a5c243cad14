#pragma once

#include "menu/key_chests/key_chest_config.h"
#include "progress/shop/shop_products.h"

namespace orsk {

/// What the shop's tabs hold: the asset "Shop".
class ShopCatalog final : public Asset {
public:
    template <class T> using List = std::vector<Ref<const T>>;

    // Free for the taking.
    List<ShopProductBaseSO> gemProducts, chapterPacks;
    // Sold for diamonds.
    List<ShopSingleProductSO> goldProducts, shardOffers;
    List<KeyChestConfigSO> chestConfigs;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// The three wares of a timed shop: the assets "EnergyShop" and "GoldShop".
class TimedShopConfig final : public Asset {
public:
    Ref<const ShopSingleProductSO> freeRewardSO, adRewardSO, diamondPurchaseSO;
    int refreshIntervalHours = 24;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

enum class UnlockCurrencyType { Free, Gold, Diamond };

/// How one slot of the daily offers is opened, for good.
struct SlotUnlockConfig {
    bool unlockedByDefault = false;
    UnlockCurrencyType currencyType = UnlockCurrencyType::Free;
    int unlockPrice = 0;

    /// Diamonds, unless it is gold.
    const ResourceTypeSO& Currency() const;
    void Fields(Archive& a);
};

enum class CurrencyPreference { GoldOnly, DiamondOnly, Both };

/// Something that a daily offer may sell. Each range includes both its ends.
struct DailyOfferResourceEntry {
    using Range = std::array<int, 2>;

    Ref<const ResourceTypeSO> resource;
    int weight = 0;
    Range amountRange{1, 1};
    CurrencyPreference currencyPreference = CurrencyPreference::Both;
    Range goldPriceRange{100, 500};
    Range diamondPriceRange{10, 50};

    void Fields(Archive& a);
};

/// The slots of the daily offers, and the pool that they are drawn from: the asset "DailyOffers".
class DailyOfferConfigSO final : public Asset {
public:
    int refreshIntervalHours = 24;
    std::vector<SlotUnlockConfig> slotConfigs;
    std::vector<DailyOfferResourceEntry> resourcePool;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

void RegisterShopAssets(AssetTypes& types);

} // namespace orsk
