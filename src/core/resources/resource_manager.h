#pragma once

#include "core/resources/resource_database.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace orsk {

/// The wallet. It never saves: a change reaches the file with the next save of any feature.
///
/// Amounts stay between 0 and the resource's cap, and a missing resource or an amount below 1 is ignored.
class ResourceManager final : public Survivor<ResourceManager> {
public:
    using Amounts = OrderedMap<Ref<const ResourceTypeSO>, int>;

    /// Takes the registry and the revive token from the content.
    ResourceManager();

    Ref<const ResourceTypeSO> reviveTokenResource;
    Ref<const ResourceDataBase> dataBase;

    /// An earn or a spend, with the change that was asked for, even when the cap let less in.
    Event<const ResourceTypeSO&, int> OnResourceChanged;
    /// Any change, `Set` and loading included, with the previous and the new amount.
    Event<const ResourceTypeSO&, int, int> OnResourceUpdated;
    /// Raised last in every spend of gold. The quests subscribe to it.
    static inline StaticEvent<int> OnGoldSpent;

    /// `sourceInfo` is the reason that analytics reports.
    void Earn(const ResourceTypeSO* resource, int amount, std::optional<std::string_view> sourceInfo = {});
    /// False, with nothing changed, when the amount is not there or is below 1. A price belongs to a purchase: a call
    /// with no `PurchaseScope` open, paid or not, logs an error that names `sourceInfo` (analytics reports every spend
    /// alike).
    bool Spend(const ResourceTypeSO* resource, int amount, std::string_view sourceInfo = {});
    /// Pays every row that can be paid, so test `HasEnoughResources` first.
    void Spend(const std::vector<ResourceCost>& requirements, std::string_view sourceInfo = {});
    /// Overwrites the amount, with no report to analytics.
    void Set(const ResourceTypeSO* resource, int amount);

    int GetResourceAmount(const ResourceTypeSO* resource) const;
    bool HasEnoughResource(const ResourceTypeSO* resource, int amount) const {
        return GetResourceAmount(resource) >= amount;
    }
    bool HasEnoughResources(const std::vector<ResourceCost>& costs) const;
    /// Every resource that was ever held, in the order first met.
    const Amounts& ResourceDictionary() const { return resourceDictionary; }

    /// Replaces the wallet. Unknown ids are dropped. Listeners hear of the rows once all of them are in.
    void LoadFromSaveData(const std::vector<ResourceSaveData>& rows);
    /// False until the first load: an empty wallet must never be saved over a player's resources.
    bool IsLoaded() const { return loaded; }
    std::vector<ResourceSaveData> ToSaveData() const;

    /// The books that were ever held, the smallest first.
    std::vector<Ref<const ExperienceBook>> GetAllXPBooksSorted() const;
    /// The registry's resource with this id or icon; null when there is none.
    const ResourceTypeSO* GetByID(std::string_view id) const { return dataBase->GetByID(id); }
    const ResourceTypeSO* GetByIcon(const Sprite* icon) const { return dataBase->GetByIcon(icon); }

private:
    void Change(const ResourceTypeSO& resource, int change);

    Amounts resourceDictionary;
    bool loaded = false;
};

} // namespace orsk
