#pragma once

#include "core/rarity/rarity_type.h"
#include "engine/data/asset.h"

namespace orsk {

class AssetTypes;
class HeroInnitSO;
class ResourceTypeSO;
class Sprite;

enum class SummonPoolType { Common, Advanced };

/// One outcome of a summon: an amount of a resource, or else a hero.
class SummonItemSO final : public Asset {
public:
    /// Unique within its pool.
    std::string ID;
    // Each is that of the reward unless content gives another.
    std::string displayName;
    Ref<const Sprite> Icon;

    Ref<const ResourceTypeSO> resourceReward;
    Ref<const HeroInnitSO> heroReward;
    orsk::RarityType RarityType = orsk::RarityType::Common;
    /// Its weight in the draw, which the index shows as a percentage.
    float dropRate = 0;
    int amount = 1;

    /// The picture of what it grants.
    const Sprite* RewardIcon() const;

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
};

/// The outcomes of one pool, and its price. The assets are "CommonSummons" and "AdvancedSummons".
class SummonItemDatabase final : public Asset {
public:
    std::vector<Ref<const SummonItemSO>> SummonItems;
    Ref<const ResourceTypeSO> summonResource;
    int summonCost = 1;
    /// The ids of the outcomes that stand around the portal.
    std::vector<int> featured;

    /// Null for an unknown id.
    const SummonItemSO* Find(std::string_view id) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

void RegisterSummonAssets(AssetTypes& types);

} // namespace orsk
