#pragma once

#include "engine/data/asset.h"
#include "engine/math/color.h"

namespace orsk {

class Sprite;
class BlueprintResourceSO;

/// A currency or item that the player can hold.
class ResourceTypeSO : public Asset {
public:
    /// Decides where a loot drop flies and when it is paid.
    enum class ResourceCategory { Currency, Item, XP };

    /// The asset's name unless content gives another. Saves hold it, so never change one that has shipped.
    std::string resourceID;
    std::string resourceName;
    Ref<const Sprite> resourceIcon;
    /// Optional; reward tiles prefer it for a blueprint.
    Ref<const Sprite> resourceRewardPanelIcon;
    Color resourceColor{1, 1, 1, 1};
    ResourceCategory Category = ResourceCategory::Currency;
    int maxStackSize = 999;
    /// False lifts the cap.
    bool isStackable = true;
    std::string description;
    /// Flown by loot drops. It is `resourceIcon` unless content gives another.
    Ref<const Sprite> FlatIcon;

    std::string formatAmount(int amount) const { return ToText(amount); }
    /// The nearest amount that a wallet can hold.
    int ClampAmount(int amount) const;

    void Fields(Archive& a) override;
};

/// A resource that is consumed for hero experience.
class ExperienceBook final : public ResourceTypeSO {
public:
    int xpValue = 0;

    void Fields(Archive& a) override;
};

enum class BlueprintType { UniversalTower, UniversalHero, UniversalSpell, HeroShard };

/// So many of one blueprint.
struct BlueprintCost {
    Ref<const BlueprintResourceSO> Blueprint;
    int amount = 0;

    void Fields(Archive& a);
};

/// A scroll, blueprint or hero shard: what upgrades are paid with beside gold.
class BlueprintResourceSO final : public ResourceTypeSO {
public:
    BlueprintType type = BlueprintType::UniversalTower;
    std::vector<BlueprintCost> costs;

    void Fields(Archive& a) override;
};

/// One row of a price.
struct ResourceCost {
    Ref<const ResourceTypeSO> ResourceType;
    int Amount = 0;

    void Fields(Archive& a);
};
using ResourceRequirement = ResourceCost;

/// Reports a price that could be paid short: a row of 0, or a resource twice, as rows are tested one by one.
void CheckPrice(const std::vector<ResourceCost>& price, Problems& problems);

/// One row of the wallet as it is saved.
struct ResourceSaveData {
    std::string resourceID;
    int amount = 0;

    bool operator==(const ResourceSaveData&) const = default;
    void Fields(Archive& a);
};

} // namespace orsk
