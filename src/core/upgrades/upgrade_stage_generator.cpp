/*
 * Computes upgrade stages from a ParametricUpgradeConfig. GenerateStages and
 * GenerateAllRarityStages pick a range of levels, and GenerateRange builds one stage for each from
 * its stat upgrades and its price. The level alone decides the band, the band picks the list of
 * stat parameters, and the position within the band decides which of them apply. Costs ignore the
 * bands and keep rising over the whole track. No state is kept between calls.
 */
#include "core/upgrades/upgrade_stage_generator.h"

#include "engine/math/scalar.h"

namespace orsk::UpgradeStageGenerator {

namespace {

constexpr int BandLength = 10;
// The enum's number doubles as the band's index, so a rarity added past this one also needs its
// own entry in the array in GetStatParamsForRarity.
constexpr int LastBand = static_cast<int>(RarityType::Legendary);

/// A value that names no rarity, as a damaged save or a slip may give, counts as the first band.
int BandOf(RarityType rarity) {
    const int band = static_cast<int>(rarity);
    return band >= 0 && band <= LastBand ? band : 0;
}

// Covers `first` up to but not including `end`, and is empty when `first` is not below `end`. The
// stages' lists of unlocked abilities and passives stay empty.
std::vector<UpgradeStage> GenerateRange(const ParametricUpgradeConfig& config, int first, int end) {
    std::vector<UpgradeStage> stages;
    for (int level = first; level < end; ++level) {
        stages.push_back({GenerateStatUpgrades(config, level), GenerateResourceRequirements(config, level)});
    }
    return stages;
}

} // namespace

// Levels 0 to 9 give band 0 and 10 to 19 band 1. Level 57 would give 5 and is held at the last
// band, 3; negative levels end in band 0.
RarityType GetRarityFromLevel(int level) { return static_cast<RarityType>(Clamp(level / BandLength, 0, LastBand)); }

int GetStartLevelForRarity(RarityType rarity) { return BandOf(rarity) * BandLength; }

int GetEndLevelForRarity(RarityType rarity) { return GetStartLevelForRarity(rarity) + BandLength; }

int GetRelativeLevelInRarity(int level, RarityType rarity) { return level - GetStartLevelForRarity(rarity); }

// The result refers into `config`, which must outlive it. The array has to follow the order of the
// enum's values. A value that names no rarity gets the shared list here, not the first band's.
const std::vector<StatUpgradeParam>& GetStatParamsForRarity(const ParametricUpgradeConfig& config, RarityType rarity) {
    const std::array bands{&config.CommonStatParams, &config.RareStatParams, &config.EpicStatParams,
                           &config.LegendaryStatParams};
    const int band = static_cast<int>(rarity);
    if (band < 0 || band > LastBand) {
        return config.StatParams;
    }
    const auto& own = *bands[band];
    return own.empty() ? config.StatParams : own;
}

std::vector<StatUpgrade> GenerateStatUpgrades(const ParametricUpgradeConfig& config, int level) {
    const RarityType band = GetRarityFromLevel(level);
    std::vector<StatUpgrade> upgrades;
    for (const StatUpgradeParam& param : GetStatParamsForRarity(config, band)) {
        // The interval is tested first, since a remainder by zero is undefined; a param with an
        // interval of 0 or less never applies. An interval of 3 applies at positions 0, 3, 6 and
        // 9, and the count restarts with each band, so levels 9 and 10 both get it.
        if (param.Interval > 0 && GetRelativeLevelInRarity(level, band) % param.Interval == 0) {
            upgrades.push_back({param.StatType, param.Value, param.IsPercentage});
        }
    }
    return upgrades;
}

// With the default numbers, levels 0 to 2 cost 1, levels 3 to 5 cost 2, and level 39 costs 1 + 13
// = 14. An interval of 0 or less keeps the initial cost throughout.
int CalculateScrollCost(const ParametricUpgradeConfig& config, int level) {
    const int raises = config.ScrollCostInterval > 0 ? Max(level, 0) / config.ScrollCostInterval : 0;
    return SaturatingAdd(config.InitialScrollCost, SaturatingMultiply(config.ScrollCostIncrease, raises));
}

int CalculateGoldCost(const ParametricUpgradeConfig& config, int level) {
    if (Approximately(config.GoldCostMultiplier, 1)) {
        return SaturatingMultiply(config.GoldCostPerLevel, SaturatingAdd(level, 1));
    }
    auto cost = static_cast<float>(config.GoldCostPerLevel);
    // Runs level + 1 times, so even level 0 is multiplied once: 100 with a factor of 1.5 gives 150
    // at level 0 and 225 at level 1.
    for (int step = 0; step <= level; ++step) {
        cost *= config.GoldCostMultiplier;
    }
    return RoundToInt(cost);
}

std::vector<ResourceCost> GenerateResourceRequirements(const ParametricUpgradeConfig& config, int level) {
    std::vector<ResourceCost> price{{config.ScrollResource, CalculateScrollCost(config, level)},
                                    {config.GoldResource, CalculateGoldCost(config, level)}};
    // Drops rows without a resource or with nothing to pay. If both go, the price is empty and the
    // stage is free.
    std::erase_if(price, [](const ResourceCost& row) { return !row.ResourceType || row.Amount <= 0; });
    return price;
}

std::vector<UpgradeStage> GenerateAllRarityStages(const ParametricUpgradeConfig& config) {
    std::vector<UpgradeStage> stages = GenerateRange(config, 0, GetEndLevelForRarity(RarityType::Legendary));
    Log::Trace("[UpgradeStageGenerator] Generated {0} upgrade stages for all rarities (levels 0-39)", stages.size());
    return stages;
}

// Starting at 12 in band 1 gives the eight stages 12 to 19. A start below the band also yields the
// earlier bands' stages, each with its own band's stats, because the band is worked out per level.
std::vector<UpgradeStage> GenerateStages(const ParametricUpgradeConfig& config, RarityType rarity, int startLevel) {
    const int end = GetEndLevelForRarity(rarity);
    std::vector<UpgradeStage> stages = GenerateRange(config, startLevel, end);
    Log::Trace("[UpgradeStageGenerator] Generated {0} upgrade stages for {1} (levels {2}-{3})", stages.size(), rarity,
               startLevel, end - 1);
    return stages;
}

} // namespace orsk::UpgradeStageGenerator
