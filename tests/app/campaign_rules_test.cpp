/*
 * Checks that loading the game's content reports mistakes that show up when content files are
 * compared with one another. It copies the real content into the test's data folder, plants one
 * slip after another in the copy, loads the result once and looks for a report of each slip.
 * Loading once with the slips together also proves that one problem does not keep the others from
 * being reported.
 */
#include "app/asset_types.h"
#include "app/content_folder.h"
#include "engine/text/strings.h"
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

namespace orsk {
namespace {

using CampaignRulesTest = EngineTest;

TEST_F(CampaignRulesTest, SlipsBetweenContentFilesAreAllReported) {
    const struct {
        const char* file;
        // Has to occur in the real file as written, spaces included. If the content changes and it
        // no longer matches, the slip is not planted and its report will be missing.
        const char* from;
        // Where this just adds a 9 after the colon, the digit goes in front of the existing
        // number: 5 would become 95, too large whatever the value was.
        const char* to;
        // A fragment of the expected message, enough to tell it from the others.
        const char* report;
    } slips[] = {
        {"levels/campaign.json", "\"Troll Mother\"", "\"Troll Father\"", "bossName and bossSprite"},
        {"enemies/definitions.json", "\"role\": \"Fast\"", "\"role\": \"Tank\"", "enemyCompositions must give Fast"},
        {"levels/campaign.json", "\"Level_12\"", "\"Level_13\"", "there is no campaign level Level_13"},
        {"levels/campaign.json", "\"hardRequiredEnergy\": ", "\"hardRequiredEnergy\": 9", "more energy on Hard"},
        {"levels/level_03.json", "Level3Rewards", "Level4Rewards", "Level_3 must pay the table"},
        {"levels/rewards.json", "[\"Slow\"]", "[]", "Slow must be among the UnlockTowerIDs"},
        {"rewards/star_tracks.json", "\"Haste\"", "\"Fury\"", "nor a star track gives Haste"},
        {"cards/schedules.json", "\"waveNumber\": ", "\"waveNumber\": 9", "for its challenge"},
        {"levels/rewards_boss_rush.json", "\"waveThreshold\": ", "\"waveThreshold\": 9", "for its reward"},
        {"enemies/loot.json", "[16, 19]", "[160, 190]", "would hide a lesson"},
        {"cards/towers.json", "\"towerType\": \"MagicWeak\"", "\"towerType\": \"Magic\"",
         "builds the tower type 'MagicWeak'"},
        {"stats/visuals.json",
         R"({"statType": "AttackSpeed", "iconSprite": "stat_attack_speed", "displayName": "Attack Speed"},)", "",
         "heroes/definitions.json: Bjorn: has the stat AttackSpeed, which has no row"},
        {"heroes/traits.json", R"("critChanceBonus": 0.05)",
         R"("critChanceBonus": 0.05, "attackSpeedMultiplier": 0.01)",
         "heroes/traits.json: KeenEye: changes AttackSpeed, which has no row"},
    };
    const std::string folder = dataDir + "/content";
    // The slips are written to a copy, so the real content stays unchanged. `canonical` resolves
    // links in the path and throws if the folder does not exist.
    std::filesystem::copy(std::filesystem::canonical(ContentFolder()), folder,
                          std::filesystem::copy_options::recursive);
    for (const auto& slip : slips) {
        // Read afresh for each slip, because several change the same file: the third slip in
        // campaign.json must build on the text that already holds the first two.
        std::ifstream file(folder + "/" + slip.file);
        const std::string text(std::istreambuf_iterator<char>(file), {});
        WriteDataFile(std::string("content/") + slip.file, Replace(text, slip.from, slip.to));
    }

    const std::string problems = Join(LoadContent(folder, GameAssetTypes()), "\n");
    for (const auto& slip : slips) {
        // An expectation rather than an assertion, so one run names each report that is missing.
        EXPECT_TRUE(Contains(problems, slip.report)) << slip.report;
    }
}

} // namespace
} // namespace orsk
