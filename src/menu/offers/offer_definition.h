#pragma once

#include "progress/shop/shop_products.h"

namespace orsk {

enum class OfferType { Single, MultiDay };

/// A bundle that the main menu presents in a pop-up. It pays at once, or over three days.
class OfferDefinitionSO final : public ShopProductBaseSO {
public:
    static constexpr int Days = 3;

    OfferType offerType = OfferType::Single;
    std::vector<RewardEntry> singleRewards, day1Rewards, day2Rewards, day3Rewards;
    /// Optional.
    Ref<const Sprite> animatedCornerImage;

    // Who is shown it.
    int minPlayerLevel = 0;
    bool requiresStarter = false;
    bool requiresWhale = false;
    // Either one keeps it from coming back once it is taken.
    bool showOnce = false;
    bool disableIfPurchased = false;

    bool IsMultiDay() const { return offerType == OfferType::MultiDay; }
    /// Days count from 1; any other has none.
    std::vector<RewardEntry> GetRewardsForDay(int day) const;
    std::vector<RewardEntry> Contents() const override { return IsMultiDay() ? day1Rewards : singleRewards; }

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

void RegisterOfferAssets(AssetTypes& types);

} // namespace orsk
