/*
 * Checks the generated upgrade stages: what a stage costs in gold and scrolls, and which stats it
 * raises within each rarity's band of ten.
 */
#include "core/upgrades/upgrade_stage_generator.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

using namespace UpgradeStageGenerator;
using StageGeneratorTest = EngineTest;

TEST_F(StageGeneratorTest, CostsGrowWithTheStage) {
    // A multiplier of 1, or as good as 1, gives a straight line: 100 * 4 = 400 at stage 3.
    // Otherwise the cost is a power: 100 * 1.15^2 = 132.25, thus 132. Halves go to the even
    // number, 2.5 to 2 and 3.5 to 4, and a cost too large for an int stops at its maximum. Scrolls
    // are 1 + stage / 3 in whole numbers, so 14 at stage 39.
    const struct {
        int perLevel;
        float multiplier;
        int stage;
        int gold;
        int scrolls;
    } cases[] = {{100, 1, 0, 100, 1},
                 {100, 1, 3, 400, 2},
                 {100, 1.0000001f, 39, 4000, 14},
                 {100, 1.15f, 1, 132, 1},
                 {100, 1.15f, 9, 405, 4},
                 {5, 0.5f, 0, 2, 1},
                 {7, 0.5f, 0, 4, 1},
                 {100, 50, 39, std::numeric_limits<int>::max(), 14}};
    for (const auto& c : cases) {
        const ParametricUpgradeConfig config{.GoldCostPerLevel = c.perLevel, .GoldCostMultiplier = c.multiplier};
        EXPECT_EQ(CalculateGoldCost(config, c.stage), c.gold);
        EXPECT_EQ(CalculateScrollCost(config, c.stage), c.scrolls);
    }
}

TEST_F(StageGeneratorTest, EachBandRestartsItsIntervalsAndFreeRowsAreLeftOut) {
    const auto& resource = Assets::Create<ResourceTypeSO>("Scroll");
    const ParametricUpgradeConfig config{.EpicStatParams = {{StatType::Range, 1}},
                                         .StatParams = {{StatType::Damage, 1, 3}, {StatType::Armor, 1, 0}},
                                         .ScrollResource = resource,
                                         .InitialScrollCost = 0};
    std::string raised;
    const std::vector<UpgradeStage> stages = GenerateAllRarityStages(config);
    for (const UpgradeStage& stage : stages) {
        raised += stage.StatUpgrades.empty() ? '.' : EnumName(stage.StatUpgrades.back().StatType)[0];
    }
    // One letter per stage, ten to a band. Damage comes every third stage counted from the start
    // of its band, hence the "DD" where two bands meet. Epic has its own parameters and shows R,
    // and Armor, with an interval of 0, does not appear.
    EXPECT_EQ(raised, "D..D..D..DD..D..D..DRRRRRRRRRRD..D..D..D");
    // With an initial cost of 0 the first three stages need no scrolls, and a row of zero is
    // dropped, not listed.
    EXPECT_TRUE(stages[2].ResourceRequirements.empty());
    EXPECT_EQ(stages[3].ResourceRequirements.size(), 1u);
    // The band for Rare ends at 20, so starting at 15 leaves five stages.
    EXPECT_EQ(GenerateStages(config, RarityType::Rare, 15).size(), 5u);

    // A value outside the enum falls back to the common parameters and still gets a full band of
    // ten.
    const auto unknown = static_cast<RarityType>(7);
    EXPECT_EQ(&GetStatParamsForRarity(config, unknown), &config.StatParams);
    EXPECT_EQ(GenerateStages(config, unknown, 0).size(), 10u);
}

} // namespace
} // namespace orsk
