/*
 * Finds resources by id through an index built on first use, and by icon through a walk of the
 * list. Check runs both searches for each resource asset and reports those that do not lead back
 * to themselves.
 */
#include "core/resources/resource_database.h"

#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void ResourceDataBase::Initialize() const {
    idLookup.Build(resources, [](const ResourceTypeSO& resource) { return resource.resourceID; });
}

const ResourceTypeSO* ResourceDataBase::GetByID(std::string_view id) const {
    if (!idLookup.IsBuilt()) {
        Initialize();
    }
    return idLookup.Find(id);
}

const ResourceTypeSO* ResourceDataBase::GetByIcon(const Sprite* icon) const {
    const auto found = std::ranges::find_if(resources, [&](const ResourceTypeSO* resource) {
        // Without the test of `icon`, null would match the first resource that has no reward icon.
        return icon && resource && (resource->resourceIcon == icon || resource->resourceRewardPanelIcon == icon);
    });
    return found == resources.end() ? nullptr : found->Get();
}

void ResourceDataBase::Fields(Archive& a) { a("resources", resources); }

void ResourceDataBase::Check(Problems& problems) const {
    for (const ResourceTypeSO& resource : Assets::All<ResourceTypeSO>()) {
        // Comparing addresses catches both cases: an unlisted resource finds null or a namesake,
        // and the later of two with one id finds the first.
        if (GetByID(resource.resourceID) != &resource) {
            problems.Add("{0} is not listed, or shares its id, so players would lose it at the next launch",
                         resource.AssetName());
        } else if (const ResourceTypeSO* first = GetByIcon(resource.resourceIcon); first && first != &resource) {
            problems.Add("{0} shares its icon with {1}, but tooltips find a resource by its icon", resource.resourceID,
                         first->resourceID);
        }
    }
}

void ResourceDatabaseSO::Fields(Archive& a) { a("resourceTypes", resourceTypes); }

} // namespace orsk
