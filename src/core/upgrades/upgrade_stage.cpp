/*
 * Names the keys under which upgrade stages, and the numbers that generate them, pass through an
 * Archive. Each key is spelled like its member, so renaming a key changes the data format and not
 * only the code.
 */
#include "core/upgrades/upgrade_stage.h"

#include "engine/data/archive.h"

namespace orsk {

void StatUpgrade::Fields(Archive& a) {
    a.Require("StatType", StatType).Require("IncreaseAmount", IncreaseAmount);
    a("IsPercentage", IsPercentage)("DisplayText", DisplayText);
}

void UpgradeStage::Fields(Archive& a) {
    a("StatUpgrades", StatUpgrades)("ResourceRequirements", ResourceRequirements);
    a("UnlockedAbilityIDs", UnlockedAbilityIDs)("UnlockedPassiveIDs", UnlockedPassiveIDs);
}

// Interval is not required. Its default of 1 makes the stat grow at every stage of the band.
void StatUpgradeParam::Fields(Archive& a) {
    a.Require("StatType", StatType).Require("Value", Value)("Interval", Interval)("IsPercentage", IsPercentage);
}

void ParametricUpgradeConfig::Fields(Archive& a) {
    a("StatParams", StatParams)("CommonStatParams", CommonStatParams)("RareStatParams", RareStatParams);
    a("EpicStatParams", EpicStatParams)("LegendaryStatParams", LegendaryStatParams);
    a("ScrollResource", ScrollResource)("InitialScrollCost", InitialScrollCost);
    a("ScrollCostInterval", ScrollCostInterval)("ScrollCostIncrease", ScrollCostIncrease);
    a("GoldResource", GoldResource)("GoldCostPerLevel", GoldCostPerLevel)("GoldCostMultiplier", GoldCostMultiplier);
}

} // namespace orsk
