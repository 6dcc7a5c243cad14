#pragma once

#include "core/common/id_index.h"
#include "core/resources/resource_type.h"

namespace orsk {

/// The resources that the code itself names.
namespace ResourceIds {
inline constexpr std::string_view Gold = "Gold";
inline constexpr std::string_view Diamond = "Diamond";
inline constexpr std::string_view Energy = "Energy";
inline constexpr std::string_view ReviveShard = "ReviveShard";
inline constexpr std::string_view XP = "XP";
inline constexpr std::string_view TowerStack = "TowerStack";
inline constexpr std::string_view SpellStack = "SpellStack";
} // namespace ResourceIds

/// The registry: every resource, and the way from a saved id back to it. The asset is "ResourceDataBase".
class ResourceDataBase final : public Asset {
public:
    std::vector<Ref<const ResourceTypeSO>> resources;

    /// Indexes `resources` afresh. Of two with one id, the first counts.
    void Initialize() const;
    /// Null for an unknown id.
    const ResourceTypeSO* GetByID(std::string_view id) const;
    /// The first resource that has this as its icon or its reward icon; null when there is none.
    const ResourceTypeSO* GetByIcon(const Sprite* icon) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    mutable IdIndex<const ResourceTypeSO> idLookup;
};

/// A plain list of resources, such as those that a level deals in. The asset is "LevelResources".
class ResourceDatabaseSO final : public Asset {
public:
    std::vector<Ref<const ResourceTypeSO>> resourceTypes;

    void Fields(Archive& a) override;
};

} // namespace orsk
