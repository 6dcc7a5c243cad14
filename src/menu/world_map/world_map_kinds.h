#pragma once

#include "menu/world_map/world_map_object.h"

namespace orsk {

class ResourceTypeSO;

/// Opens a level's pop-up.
class WorldMapLevel final : public WorldMapObject {
public:
    int levelIndex = 0;

    void OnInteract() override;
};

/// Pays a resource when it is tapped.
class WorldMapReward final : public WorldMapObject {
public:
    Ref<const ResourceTypeSO> resourceType;
    int amount = 10;

    void OnInteract() override;
    void OnUnlock() override;

private:
    void Started() override;
};

/// A shortcut that is bought. A tap only tells its price.
class WorldMapPaidReveal final : public WorldMapObject {
public:
    Ref<const ResourceTypeSO> costResource;
    int costAmount = 100;

    void TryPurchase();
    void OnInteract() override;
    void OnUnlock() override;
};

/// A stretch of the map, which a gate leads into.
class WorldMapRegion final : public Component {
public:
    std::string regionID;
    Ref<WorldMapRegion> previousRegion;
    /// Those among its children, unless others are given.
    std::vector<Ref<WorldMapObject>> regionObjects;

    /// True when there is none, or when it has levels and the fog hides none of them.
    bool IsPreviousRegionCompleted() const;

private:
    void Created() override;
};

/// Opens for a player with enough stars, once the region before its own has been uncovered.
class WorldMapRegionGate final : public WorldMapObject {
public:
    Ref<WorldMapRegion> targetRegion;
    int requiredStarsToPass = 5;

    void OnInteract() override;
    void OnUnlock() override;

private:
    void TryOpen();
};

} // namespace orsk
