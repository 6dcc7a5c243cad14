/*
 * Reads resources and prices from content and wallet rows from saves, and defines which amounts a
 * wallet can hold. CheckPrice applies the wallet's own ClampAmount to each row, so content and
 * wallet agree on the limit.
 */
#include "core/resources/resource_type.h"

#include "core/common/defaults.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

// The floor of 0 holds in both cases. With a cap of 999, 1200 becomes 999 and -5 becomes 0; when
// not stackable, 1200 stays.
int ResourceTypeSO::ClampAmount(int amount) const { return Max(isStackable ? Min(amount, maxStackSize) : amount, 0); }

void ResourceTypeSO::Fields(Archive& a) {
    a("resourceID", resourceID).Require("resourceName", resourceName)("description", description);
    a.Require("resourceIcon", resourceIcon)("resourceRewardPanelIcon", resourceRewardPanelIcon)("FlatIcon", FlatIcon);
    a("resourceColor", resourceColor)("Category", Category)("maxStackSize", maxStackSize)("isStackable", isStackable);
    // These come after the reading, so that a value given by content is kept.
    FillEmpty(AssetName(), resourceID);
    FillEmpty(resourceIcon, FlatIcon);
}

void ExperienceBook::Fields(Archive& a) {
    ResourceTypeSO::Fields(a);
    a.Require("xpValue", xpValue);
}

void BlueprintCost::Fields(Archive& a) { a.Require("Blueprint", Blueprint).Require("amount", amount); }

void BlueprintResourceSO::Fields(Archive& a) {
    ResourceTypeSO::Fields(a);
    a("type", type)("costs", costs);
}

void ResourceCost::Fields(Archive& a) { a.Require("ResourceType", ResourceType).Require("Amount", Amount); }

void CheckPrice(const std::vector<ResourceCost>& price, Problems& problems) {
    for (const ResourceCost& row : price) {
        if (!row.ResourceType || row.Amount <= 0) {
            problems.Add("a row of a price needs a resource and an amount above 0");
            continue;
        }
        const ResourceTypeSO& resource = *row.ResourceType;
        // An amount that clamping changes can never be held, such as 1200 under a cap of 999.
        problems.Require(resource.ClampAmount(row.Amount) == row.Amount,
                         "a price of {0} {1} is more than a wallet holds", row.Amount, resource.resourceID);
        // The search gives the first row with this resource, so a repeat finds a row other than
        // itself. It cannot fail, as this row is in the list.
        problems.Require(&*std::ranges::find(price, row.ResourceType, &ResourceCost::ResourceType) == &row,
                         "a price names {0} twice", resource.resourceID);
    }
}

void ResourceSaveData::Fields(Archive& a) { a("resourceID", resourceID)("amount", amount); }

} // namespace orsk
