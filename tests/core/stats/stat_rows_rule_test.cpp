/*
 * Writes a small content folder in which an upgrade raises a stat that the StatVisualLibrary has
 * no row for, loads it and counts the problems reported. The asset types are registered before
 * loading, since the "$type" names in the JSON are resolved through them.
 */
#include "core/core_assets.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "engine/text/strings.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

using StatRowsRuleTest = EngineTest;

TEST_F(StatRowsRuleTest, TheContentCheckRefusesALevelThatRaisesAStatWithNoRow) {
    WriteDataFile("content/dot.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle cx="4" cy="4" r="4"/></svg>)");
    // The library has rows for five stats and none for PierceCount. Every icon names the one
    // sprite written above, so that icons add no problems of their own.
    WriteDataFile("content/stats.json", R"({
      "StatVisualLibrary": {"$type": "StatVisualLibrarySO", "statVisuals": [
        {"statType": "Damage", "iconSprite": "dot", "displayName": "Damage"},
        {"statType": "FireRate", "iconSprite": "dot", "displayName": "Reload"},
        {"statType": "Range", "iconSprite": "dot", "displayName": "Range"},
        {"statType": "CritChance", "iconSprite": "dot", "displayName": "Crit Chance"},
        {"statType": "CritMultiplier", "iconSprite": "dot", "displayName": "Crit Damage"}
      ]},
      "Piercer": {"$type": "ArcherTowerDefinitionSO", "towerName": "Piercer", "towerIcon": "dot",
                  "GameEntityUpgradeStages": [
        {"StatUpgrades": [{"StatType": "Damage", "IncreaseAmount": 1}]},
        {"StatUpgrades": [{"StatType": "PierceCount", "IncreaseAmount": 1}, {"StatType": "Damage", "IncreaseAmount": 1}]},
        {"StatUpgrades": [{"StatType": "PierceCount", "IncreaseAmount": 1}]}
      ]}
    })");
    AssetTypes types;
    RegisterSpriteAssets(types);
    RegisterCoreAssets(types);
    const std::vector<std::string> problems = LoadContent(dataDir + "/content", types);

    // Counts the problem lines that contain the given text.
    const auto about = [&](std::string_view part) {
        return std::ranges::count_if(problems, [&](const std::string& line) { return Contains(line, part); });
    };
    // Two of the three stages raise PierceCount, yet one line is expected: the stat is reported
    // once for the tower and not once per stage.
    EXPECT_EQ(about("Piercer raises PierceCount, which has no row in the StatVisualLibrary"), 1)
        << Join(problems, "\n");
    // The shorter text would match such a line for any stat, so a count of one rules out a second
    // complaint.
    EXPECT_EQ(about("which has no row"), 1) << "the stats that it starts with all have rows";
}

} // namespace
} // namespace orsk
