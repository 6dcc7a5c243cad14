#pragma once

#include "core/upgrades/upgrade_stage.h"

/// Makes upgrade tracks: four bands of ten stages, one band a rarity. A `level` here is a stage number, from 0.
namespace orsk::UpgradeStageGenerator {

RarityType GetRarityFromLevel(int level);
int GetStartLevelForRarity(RarityType rarity);
/// The first level past the band.
int GetEndLevelForRarity(RarityType rarity);
int GetRelativeLevelInRarity(int level, RarityType rarity);
const std::vector<StatUpgradeParam>& GetStatParamsForRarity(const ParametricUpgradeConfig& config, RarityType rarity);

std::vector<StatUpgrade> GenerateStatUpgrades(const ParametricUpgradeConfig& config, int level);
int CalculateScrollCost(const ParametricUpgradeConfig& config, int level);
int CalculateGoldCost(const ParametricUpgradeConfig& config, int level);
std::vector<ResourceCost> GenerateResourceRequirements(const ParametricUpgradeConfig& config, int level);

std::vector<UpgradeStage> GenerateAllRarityStages(const ParametricUpgradeConfig& config);
/// From `startLevel` to the end of the rarity's band.
std::vector<UpgradeStage> GenerateStages(const ParametricUpgradeConfig& config, RarityType rarity, int startLevel);

} // namespace orsk::UpgradeStageGenerator
