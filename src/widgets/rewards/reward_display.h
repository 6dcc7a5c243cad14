#pragma once

#include "core/instances/entity_instance.h"

// A reward on its way to a tile, and the ways in which a tile is dressed for it.

namespace orsk {

class ResourceTypeSO;
class RewardItemUI;
class Sprite;

enum class RewardDisplayType { Resource, TowerInstance, SpellInstance };

/// One tile of the reward pop-up: a picture, an amount and the kind of thing granted.
class IRewardDisplayData {
public:
    virtual ~IRewardDisplayData() = default;

    const Ref<const Sprite> Icon;
    const int Amount;
    const RewardDisplayType DisplayType;

protected:
    IRewardDisplayData(Ref<const Sprite> icon, int amount, RewardDisplayType type)
        : Icon(icon), Amount(amount), DisplayType(type) {}
};

using RewardDisplayList = std::vector<std::shared_ptr<const IRewardDisplayData>>;

/// A tile for an amount of a resource.
class ResourceRewardDisplayData final : public IRewardDisplayData {
public:
    ResourceRewardDisplayData(Ref<const Sprite> icon, int amount, Ref<const ResourceTypeSO> resourceType)
        : IRewardDisplayData(icon, amount, RewardDisplayType::Resource), ResourceType(resourceType) {}

    const Ref<const ResourceTypeSO> ResourceType;
};

/// A tower or spell that the grant has already put into the player's record.
template <class InstanceData, RewardDisplayType Type>
class InstanceRewardDisplayData final : public IRewardDisplayData {
public:
    InstanceRewardDisplayData(Ref<const Sprite> icon, int amount, RarityType rarity, Ref<const InstanceData> instance)
        : IRewardDisplayData(icon, amount, Type), Rarity(rarity), Instance(instance) {}

    const RarityType Rarity;
    const Ref<const InstanceData> Instance;
};

using TowerInstanceRewardDisplayData = InstanceRewardDisplayData<TowerInstanceData, RewardDisplayType::TowerInstance>;
using SpellInstanceRewardDisplayData = InstanceRewardDisplayData<SpellInstanceData, RewardDisplayType::SpellInstance>;

/// Dresses a tile for one kind of reward, and leaves it alone for any other.
class IRewardDisplayStrategy {
public:
    virtual ~IRewardDisplayStrategy() = default;
    virtual void Display(RewardItemUI& ui, const IRewardDisplayData& data) const = 0;
};

namespace RewardDisplayStrategyFactory {
const IRewardDisplayStrategy& GetStrategy(RewardDisplayType displayType);
}

} // namespace orsk
