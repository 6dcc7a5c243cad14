/*
 * Reads an offer's settings from content, checks that they make sense together, and looks up the
 * rewards of a day. A multi-day offer keeps one list for each day, while a single one uses
 * singleRewards alone.
 */
#include "menu/offers/offer_definition.h"

#include "core/resources/resource_type.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"

#include <algorithm>

namespace orsk {

// Returns a copy, which is empty for a day outside 1 to 3.
std::vector<RewardEntry> OfferDefinitionSO::GetRewardsForDay(int day) const {
    switch (day) {
    case 1: return day1Rewards;
    case 2: return day2Rewards;
    case 3: return day3Rewards;
    default: return {};
    }
}

void OfferDefinitionSO::Fields(Archive& a) {
    ShopProductBaseSO::Fields(a);
    a("offerType", offerType)("singleRewards", singleRewards)("animatedCornerImage", animatedCornerImage);
    a("day1Rewards", day1Rewards)("day2Rewards", day2Rewards)("day3Rewards", day3Rewards);
    a("minPlayerLevel", minPlayerLevel)("requiresStarter", requiresStarter)("requiresWhale", requiresWhale);
    a("showOnce", showOnce)("disableIfPurchased", disableIfPurchased);
}

void OfferDefinitionSO::Check(Problems& problems) const {
    ShopProductBaseSO::Check(problems);
    problems.Require(showOnce || disableIfPurchased, "without showOnce it would come back, free, after every level");
    const auto paysResource = [](const RewardEntry& row) { return row.resourceType && row.amount > 0; };
    // Day 1 is left out because Contents already returns it for a multi-day offer. For a single
    // offer the condition fails at once and no day is checked.
    for (int day = 2; IsMultiDay() && day <= Days; ++day) {
        const std::vector<RewardEntry> rows = GetRewardsForDay(day);
        problems.Require(!rows.empty() && std::ranges::all_of(rows, paysResource), "day {0} must pay resources", day);
    }
}

void RegisterOfferAssets(AssetTypes& types) { types.Add<OfferDefinitionSO>(); }

} // namespace orsk
