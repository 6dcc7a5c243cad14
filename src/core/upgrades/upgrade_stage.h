#pragma once

#include "core/rarity/rarity_type.h"
#include "core/resources/resource_type.h"
#include "core/stats/stat_type.h"

namespace orsk {

/// What one stage does to one stat.
struct StatUpgrade {
    orsk::StatType StatType{};
    /// In the stat's unit, or a fraction when `IsPercentage`.
    float IncreaseAmount = 0;
    bool IsPercentage = false;
    std::string DisplayText;

    float AppliedTo(float value) const { return IsPercentage ? value * (IncreaseAmount + 1) : value + IncreaseAmount; }
    void Fields(Archive& a);
};

/// One step of an upgrade track: stage i takes an instance from level i + 1 to level i + 2.
struct UpgradeStage {
    std::vector<StatUpgrade> StatUpgrades;
    std::vector<ResourceCost> ResourceRequirements;
    std::vector<std::string> UnlockedAbilityIDs;
    std::vector<std::string> UnlockedPassiveIDs;

    void Fields(Archive& a);
};

/// A stat that grows by `Value` every `Interval` stages of a rarity's band, beginning with the first.
struct StatUpgradeParam {
    orsk::StatType StatType{};
    float Value = 0;
    int Interval = 1;
    bool IsPercentage = false;

    void Fields(Archive& a);
};

/// The few numbers from which a whole upgrade track is generated.
struct ParametricUpgradeConfig {
    std::vector<StatUpgradeParam> CommonStatParams;
    std::vector<StatUpgradeParam> RareStatParams;
    std::vector<StatUpgradeParam> EpicStatParams;
    std::vector<StatUpgradeParam> LegendaryStatParams;
    /// For a band whose own list is empty.
    std::vector<StatUpgradeParam> StatParams;
    Ref<const ResourceTypeSO> ScrollResource;
    Ref<const ResourceTypeSO> GoldResource;
    int InitialScrollCost = 1;
    int ScrollCostInterval = 3;
    int ScrollCostIncrease = 1;
    int GoldCostPerLevel = 100;
    /// At 1 the gold cost grows by `GoldCostPerLevel` a stage; otherwise by this factor.
    float GoldCostMultiplier = 1;

    void Fields(Archive& a);
};

} // namespace orsk
