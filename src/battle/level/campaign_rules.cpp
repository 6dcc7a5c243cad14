/*
 * Compares the data of levels, waves, rewards, energy and unlocks with each other and reports what
 * does not agree to Problems. Levels are found by their scene name, and the checks of enemies and
 * experience work on waves flattened into one list of groups. What is absent is treated
 * differently from check to check: a campaign row without waves is a problem, while a level
 * without challenges is skipped. RegisterCampaignRules hands the checks to the asset types, each
 * under its own name.
 */
#include "battle/level/campaign_rules.h"

#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/loot/enemy_loot.h"
#include "battle/hazards/challenge_scheduler.h"
#include "battle/level/level_definition.h"
#include "battle/level/level_up_controller.h"
#include "core/definitions/hero_definition.h"
#include "core/definitions/spell_definition.h"
#include "core/definitions/tower_definition.h"
#include "core/rewards/reward_tables.h"
#include "core/save/save_settings.h"
#include "engine/data/content.h"
#include "progress/campaign/difficulty_config.h"
#include "progress/campaign/level_database.h"
#include "progress/campaign/level_progression.h"
#include "progress/campaign/level_reward_database.h"
#include "progress/energy/energy_manager.h"

namespace orsk {
namespace {

/// In per cent: the menu may round the enemy mix to fives.
constexpr float MixTolerance = 5;
/// The hero's ability is taught in the fourth wave, and the tutorial never ends if the level is won before that.
constexpr int LeastWavesOfFirstLevel = 5;

template <class List, class Value> bool Lists(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

// Joins the groups of all paths and waves. Which wave a group came from is lost, so a caller that
// wants one wave has to pass only that wave, as CheckLessons does.
std::vector<EnemyGroup> GroupsOf(std::span<const WaveData> waves) {
    std::vector<EnemyGroup> groups;
    for (const WaveData& wave : waves) {
        for (const PathGroupData& path : wave.pathGroups) {
            groups.insert(groups.end(), path.enemyGroups.begin(), path.enemyGroups.end());
        }
    }
    return groups;
}

// Null if there is no such level or it has no campaign waves, so callers must test the result
// first.
const std::vector<WaveData>* WavesOf(std::string_view scene) {
    const auto* level = Assets::Find<LevelDefinition>(scene);
    return level && level->waves.campaign ? &level->waves.campaign->GeneratedWaves() : nullptr;
}

// Compares what the menu shows of a level with its waves. `groups` is a copy because the bosses
// are removed from it halfway: the first check needs them, but they would distort the shares in
// the second.
void CheckPreview(const LevelData& row, std::vector<EnemyGroup> groups, Problems& problems) {
    const auto isItsBoss = [&](const EnemyGroup& group) {
        const EnemyInnitDataSO& kind = *group.enemyInnitData;
        // Name and picture have to fit the same boss. In a level with two, the name of one with
        // the picture of the other fails.
        return kind.IsBoss && kind.AssetName() == row.bossName && kind.enemyIcon == row.bossSprite;
    };
    problems.Require(std::ranges::any_of(groups, isItsBoss), "{0}: bossName and bossSprite must be those of its boss",
                     row.sceneName);

    std::erase_if(groups, [](const EnemyGroup& group) { return group.enemyInnitData->IsBoss; });
    for (const EnemyIndexType role : EnumValues<EnemyIndexType>()) {
        int count = 0;
        for (const EnemyGroup& group : groups) {
            count += group.enemyInnitData->role == role ? group.count : 0;
        }
        // Shares count enemies, not groups: groups of 12 and 8 in one role among 50 enemies give
        // 40 per cent. Max prevents a division by zero in a level that has only bosses, where all
        // shares are then 0.
        const float share = 100 * float(count) / float(Max(CountEnemies(groups), 1));
        const auto shown = std::ranges::find(row.enemyCompositions, role, &EnemyIndex::type);
        // A role that the menu does not list counts as 0, so it may be left out only while its
        // share is below 5. The limit itself fails: a shown 40 passes for a real 36, but not for
        // 35.
        problems.Require(
            std::abs(share - (shown == row.enemyCompositions.end() ? 0 : shown->percentage)) < MixTolerance,
            "{0}: enemyCompositions must give {1} about {2:F0}, as its waves do", row.sceneName, role, share);
    }
}

void CheckCampaign(Problems& problems) {
    const auto* campaign = Assets::First<LevelDatabase>();
    const auto* energy = Assets::First<EnergySettings>();
    const auto* previews = Assets::Find<LevelRewardDatabaseSO>("LevelRewardDatabase");
    for (int index = 0; campaign && index < Count(campaign->levels); ++index) {
        const LevelData& row = campaign->levels[index];
        const std::vector<WaveData>* waves = WavesOf(row.sceneName);
        if (!waves) {
            problems.Add("there is no campaign level {0}", row.sceneName);
            continue;
        }
        CheckPreview(row, GroupsOf(*waves), problems);
        const auto& paid = Assets::Get<LevelDefinition>(row.sceneName).rewardConfigs;
        // A level is tied to its table by its position in the campaign list, so moving a level
        // means renumbering the tables. Only the first table of the level is compared, and the
        // test for an empty list must come before front().
        problems.Require(previews && !paid.empty() && paid.front() == previews->GetByIndex(index),
                         "{0} must pay the table that LevelRewardDatabase lists with the LevelIndex {1}", row.sceneName,
                         index);
        for (const DifficultyEntry& each : DifficultyConfig::Presets) {
            problems.Require(!energy || row.RequiredEnergy(each.difficulty) <= energy->maxEnergy,
                             "{0} costs more energy on {1} than ever refills", row.sceneName, each.difficulty);
        }
    }
}

// The most experience that these groups can drop, with each loot row taken at its maximum. Each
// tier above the first adds TierXPStep: 10 enemies of tier 3 with a step of 0.5 and a maximum of 2
// give (1 + 0.5 * 2) * 10 * 2 = 40. Rounding up keeps the result from falling below the true sum.
int MostExperience(const std::vector<EnemyGroup>& groups) {
    float most = 0;
    for (const EnemyGroup& group : groups) {
        const float growth = 1 + group.enemyInnitData->EnemyVitalData->TierXPStep * float(group.tier - 1);
        for (const LootDataSO::LootData& row : group.enemyInnitData->LootData->LootDatas) {
            if (row.resourceType->Category == ResourceTypeSO::ResourceCategory::XP) {
                most += growth * float(group.count * row.amountRange.max);
            }
        }
    }
    return CeilToInt(most);
}

void CheckLessons(Problems& problems) {
    for (const char* scene : {"Level_Tutorial", "Level_1"}) {
        const std::vector<WaveData>* waves = WavesOf(scene);
        // The test for an empty list has to come first, as a span without elements has no
        // first(1). A sum equal to the requirement fails too.
        problems.Require(waves && !waves->empty() &&
                             float(MostExperience(GroupsOf(std::span(*waves).first(1)))) <
                                 GameplayLevelUpController::GetXpRequirement(1),
                         "the first wave of {0} must not earn a hand, which would hide a lesson", scene);
    }
    const std::vector<WaveData>* first = WavesOf("Level_1");
    problems.Require(first && Count(*first) >= LeastWavesOfFirstLevel, "Level_1 needs {0} waves for its lessons",
                     LeastWavesOfFirstLevel);
}

// Waves count from 1 here, so with 10 waves a challenge in wave 10 passes and one in wave 11
// fails. A level that lacks either side of a comparison is skipped.
void CheckWaveNumbers(Problems& problems) {
    for (const LevelDefinition& level : Assets::All<LevelDefinition>()) {
        if (level.challenges && level.waves.campaign) {
            for (const auto& challenge : level.challenges->scheduleChallanges) {
                problems.Require(challenge.waveNumber <= level.waves.campaign->totalWaves,
                                 "{0} has no wave {1} for its challenge", level.AssetName(), challenge.waveNumber);
            }
        }
        if (level.bossRushRewardData && level.waves.bossRush) {
            for (const BossRushRewardThreshold& row : level.bossRushRewardData->bossRushRewardTable) {
                problems.Require(row.waveThreshold <= float(level.waves.bossRush->waveList.size()),
                                 "{0} has no wave {1} for its reward", level.AssetName(), row.waveThreshold);
            }
        }
    }
}

/// The ids of what the starting kit and the star tracks give.
std::vector<std::string> SureGrants(const NewPlayerKit& kit) {
    std::vector<std::string> ids = kit.towers;
    ids.insert(ids.end(), {kit.spell, kit.hero});
    for (const StarRewardStageSO& track : Assets::All<StarRewardStageSO>()) {
        for (const auto& [stars, reward] : track.rewardStages) {
            // Any of the three may be null, so a stage adds between none and three ids.
            for (const IDefinition* given : std::initializer_list<const IDefinition*>{
                     reward.resourceTower, reward.resourceSpell, reward.resourceHero}) {
                if (given) {
                    ids.push_back(given->ID());
                }
            }
        }
    }
    return ids;
}

// Heroes, spells and towers of chapter 0 must come from the starting kit or a star track. A tower
// of a later chapter must be in the table of exactly that chapter, and a star track does not
// replace this.
void CheckAllCanBeEarned(Problems& problems) {
    const auto* settings = Assets::First<SaveSettings>();
    const auto* tables = Assets::Find<LevelRewardDatabaseSO>("LevelRewardDatabase");
    // Without both assets there is nothing to compare, so the check reports nothing.
    if (!settings || !tables) {
        return;
    }
    const std::vector<std::string> sure = SureGrants(settings->newPlayer);
    const auto requireSure = [&](const IDefinition& definition) {
        problems.Require(Lists(sure, definition.ID()), "neither the starting kit nor a star track gives {0}",
                         definition.ID());
    };
    std::ranges::for_each(Assets::All<HeroInnitSO>(), requireSure);
    std::ranges::for_each(Assets::All<SpellStrategySO>(), requireSure);
    for (const TowerDefinitionSO& tower : Assets::All<TowerDefinitionSO>()) {
        if (tower.requiredChapter == 0) {
            requireSure(tower);
            continue;
        }
        // Chapters count from 1 and tables from 0: a requiredChapter of 3 looks at index 2.
        const LevelRewardSO* table = tables->GetByIndex(tower.requiredChapter - 1);
        problems.Require(table && Lists(table->UnlockTowerIDs, tower.ID()),
                         "{0} must be among the UnlockTowerIDs of level {1}, its requiredChapter", tower.ID(),
                         tower.requiredChapter);
    }
}

} // namespace

void RegisterCampaignRules(AssetTypes& types) {
    types.AddRule("campaign", CheckCampaign);
    types.AddRule("tutorial levels", CheckLessons);
    types.AddRule("wave numbers", CheckWaveNumbers);
    types.AddRule("earning", CheckAllCanBeEarned);
}

} // namespace orsk
