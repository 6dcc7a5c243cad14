/*
 * Holds the player's amounts, and tells listeners of changes and analytics of what is earned and
 * spent. Earn and Spend test the request, report it and pass it to Change, which clamps, stores
 * and raises both events. Set and LoadFromSaveData bypass the report and raise only
 * OnResourceUpdated. Amounts are keyed by the resource itself; saving writes its id, and loading
 * needs the registry to find it again.
 */
#include "core/resources/resource_manager.h"

#include "core/save/purchase_scope.h"
#include "engine/text/strings.h"
#include "services/device/analytics.h"
#include "services/services.h"

namespace orsk {

namespace {

/// Books, scrolls and shards are each reported as one currency, and are known by their caps.
std::string AnalyticsCurrency(const ResourceTypeSO& resource) {
    // Changing a resource's maxStackSize to or from one of these caps also changes the currency it
    // is reported as.
    switch (resource.maxStackSize) {
    case 985: return "XPBooster";
    case 800: return "UniversalSpell";
    case 750: return "UniversalTower";
    case 300: return "HeroShard";
    default: return Replace(resource.resourceID, " ", "_");
    }
}

void Report(ResourceFlow flow, const ResourceTypeSO& resource, int amount, std::string_view reason) {
    Analytics& analytics = Services().Events();
    analytics.Design(
        Format("CORE:RESOURCE:{0}:{1}", flow == ResourceFlow::Source ? "EARN" : "SPEND", resource.resourceID), amount);
    analytics.Resource(flow, AnalyticsCurrency(resource), amount, std::string(reason), "runtime");
}

} // namespace

ResourceManager::ResourceManager() : dataBase(Assets::First<ResourceDataBase>()) {
    // GetByID dereferences the registry, so it can be called only when there is one.
    if (dataBase) {
        reviveTokenResource = GetByID(ResourceIds::ReviveShard);
    }
}

void ResourceManager::Earn(const ResourceTypeSO* resource, int amount, std::optional<std::string_view> sourceInfo) {
    if (resource && amount > 0) {
        // Reports what was asked for, not what fitted: with 990 held and a cap of 999, earning 20
        // reports 20 but adds 9.
        Report(ResourceFlow::Source, *resource, amount, sourceInfo.value_or("resource_earn"));
        Change(*resource, amount);
    }
}

bool ResourceManager::Spend(const ResourceTypeSO* resource, int amount, std::string_view sourceInfo) {
    PurchaseScope::CheckPrice(amount, resource ? std::string_view(resource->resourceID) : "nothing", sourceInfo);
    if (!resource || amount <= 0 || !HasEnoughResource(resource, amount)) {
        return false;
    }
    Report(ResourceFlow::Sink, *resource, amount, "resource_spend");
    Change(*resource, -amount);
    if (resource->resourceID == ResourceIds::Gold) {
        OnGoldSpent(amount);
    }
    return true;
}

void ResourceManager::Spend(const std::vector<ResourceCost>& requirements, std::string_view sourceInfo) {
    for (const ResourceCost& row : requirements) {
        Spend(row.ResourceType, row.Amount, sourceInfo);
    }
}

void ResourceManager::Change(const ResourceTypeSO& resource, int change) {
    const int previous = GetResourceAmount(&resource);
    // An uncapped resource could otherwise overflow to a negative sum, which the clamp would turn
    // into 0.
    const int current = resource.ClampAmount(SaturatingAdd(previous, change));
    // Stored before the events, so a listener that asks for the amount gets the new one.
    resourceDictionary[resource] = current;
    OnResourceChanged(resource, change);
    OnResourceUpdated(resource, previous, current);
}

void ResourceManager::Set(const ResourceTypeSO* resource, int amount) {
    if (resource) {
        const int current = resource->ClampAmount(amount);
        const int previous = std::exchange(resourceDictionary[resource], current);
        OnResourceUpdated(*resource, previous, current);
    }
}

int ResourceManager::GetResourceAmount(const ResourceTypeSO* resource) const {
    return resourceDictionary.ValueOr(resource);
}

bool ResourceManager::HasEnoughResources(const std::vector<ResourceCost>& costs) const {
    return std::ranges::all_of(costs, [&](const ResourceCost& row) {
        // A row without a resource counts as met, since Spend skips it. Each row is held against
        // the whole wallet: with 100 held, two rows of 60 both pass, so a price must name a
        // resource once.
        return !row.ResourceType || HasEnoughResource(row.ResourceType, row.Amount);
    });
}

void ResourceManager::LoadFromSaveData(const std::vector<ResourceSaveData>& rows) {
    resourceDictionary.Clear();
    for (const ResourceSaveData& row : rows) {
        if (const ResourceTypeSO* resource = GetByID(row.resourceID)) {
            // A saved 1200 under a cap of 999 comes in as 999. If an id occurs twice, the last row
            // wins.
            resourceDictionary[resource] = resource->ClampAmount(row.amount);
        }
    }
    // Set before the events, so that a listener that saves finds the wallet loaded.
    loaded = true;
    // A listener may earn or save, so it must find the wallet whole, and the walk must be of a copy.
    for (const auto& [resource, amount] : Amounts(resourceDictionary)) {
        // The previous amount is given as 0 even for a resource held before the load. One that the
        // rows lack gets no event.
        OnResourceUpdated(*resource, 0, amount);
    }
}

std::vector<ResourceSaveData> ResourceManager::ToSaveData() const {
    std::vector<ResourceSaveData> rows;
    for (const auto& [resource, amount] : resourceDictionary) {
        // Rows of 0 are written too, so a resource that has been used up is still known after a
        // reload.
        rows.push_back({resource->resourceID, amount});
    }
    return rows;
}

std::vector<Ref<const ExperienceBook>> ResourceManager::GetAllXPBooksSorted() const {
    std::vector<Ref<const ExperienceBook>> books;
    for (const auto& [resource, amount] : resourceDictionary) {
        if (const auto* book = dynamic_cast<const ExperienceBook*>(resource.Get())) {
            books.emplace_back(book);
        }
    }
    // Stable, so books of equal value keep the order in which they were first met.
    std::ranges::stable_sort(books, {}, [](const ExperienceBook* book) { return book->xpValue; });
    return books;
}

} // namespace orsk
