/*
 * Reads and checks the campaign's levels, and answers what a level costs and whether it is open.
 * Costs are picked by a difficulty's position in `DifficultyConfig::Presets`, while unlocks are
 * looked up in the player's save under the level's id.
 */
#include "progress/campaign/level_database.h"

#include "core/save/meta_save_manager.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "progress/campaign/difficulty_config.h"
#include "progress/campaign/level_progression.h"
#include "progress/campaign/level_reward_database.h"

namespace orsk {

void EnemyIndex::Fields(Archive& a) { a("type", type)("percentage", percentage); }

int LevelData::RequiredEnergy(MapDiffuculty difficulty) const {
    // The order must match the rows of `Presets`: NoMercy is row 2 and so reads the third cost. A
    // row added there needs a cost here, or the index runs past the array.
    const std::array costs{normalRequiredEnergy, hardRequiredEnergy, NoMercyRequiredEnergy, NigtmareRequiredEnergy};
    return costs[DifficultyConfig::IndexOf(difficulty)];
}

bool LevelData::IsUnlocked(MapDiffuculty difficulty) const {
    // A difficulty without an entry has nothing opened on it. `unlockedByDefault` counts on every
    // difficulty, whatever the save holds.
    const auto* opened = PlayerSave().unlockedLevelsByDifficulty.Find(difficulty);
    return unlockedByDefault || (opened && opened->Contains(id));
}

void LevelData::Fields(Archive& a) {
    a.Require("id", id).Require("sceneName", sceneName).Require("displayName", displayName);
    a("thumbnail", thumbnail)("unlockedByDefault", unlockedByDefault)("bossSprite", bossSprite)("bossName", bossName);
    a("normalRequiredEnergy", normalRequiredEnergy)("hardRequiredEnergy", hardRequiredEnergy);
    a("NoMercyRequiredEnergy", NoMercyRequiredEnergy)("NigtmareRequiredEnergy", NigtmareRequiredEnergy);
    a("enemyCompositions", enemyCompositions);
}

int LevelDatabase::IndexOf(std::string_view id) const {
    const auto level = std::ranges::find(levels, id, &LevelData::id);
    return level == levels.end() ? -1 : static_cast<int>(level - levels.begin());
}

void LevelDatabase::Fields(Archive& a) { a.Require("levels", levels); }

void LevelDatabase::Check(Problems& problems) const {
    // The index is compared first: an empty list gives -1, and `levels[0]` is then not read.
    problems.Require(IndexOf("0") == 0 && levels[0].unlockedByDefault,
                     "the first level must be \"0\", and unlockedByDefault");
    for (const LevelData& level : levels) {
        // `IndexOf` stops at the first level with an id, so a second one with the same id gets the
        // address of the first and is reported.
        problems.Require(&levels[IndexOf(level.id)] == &level, "two levels have the id '{0}'", level.id);
        for (const DifficultyEntry& row : DifficultyConfig::Presets) {
            problems.Require(level.RequiredEnergy(row.difficulty) > 0,
                             "level '{0}' cannot be started on {1}: a cost of 0 is never paid", level.id,
                             row.difficulty);
        }
    }
}

void RegisterCampaignAssets(AssetTypes& types) { types.Add<LevelDatabase, LevelRewardDatabaseSO, StarRewardStageSO>(); }

} // namespace orsk
