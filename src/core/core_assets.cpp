/*
 * Registers the core asset types, together with four rules that check content across assets. The
 * rules read the loaded assets and add what they find to a list of problems instead of stopping at
 * the first, so one pass can show several faults. A rule that lacks a table it needs leaves off
 * early, and relies on another rule or requirement to report the common tables.
 */
#include "core/core_assets.h"

#include "core/definitions/card_definition.h"
#include "core/definitions/definition_database.h"
#include "core/definitions/tower_kinds.h"
#include "core/instances/entity_passives.h"
#include "core/rarity/rarity_config.h"
#include "core/resources/resource_database.h"
#include "core/rewards/reward_tables.h"
#include "core/save/save_settings.h"
#include "core/stats/stat_visual_library.h"
#include "core/stats/status_effect_icon_library.h"
#include "engine/data/content.h"
#include "engine/data/quoted_numbers.h"

namespace orsk {

namespace {

/// The game finds these tables by their class.
template <class T> const T* RequireOne(Problems& problems, std::string_view className) {
    // Several tables are a problem, but the first is still returned so that the caller's other
    // checks can run. Callers that use the result must test it for null.
    const Snapshot<T> all = Assets::All<T>();
    problems.Require(all.Count() == 1, "there must be exactly one {0}", className);
    return all.First();
}

void CheckResources(Problems& problems) {
    const auto* registry = RequireOne<ResourceDataBase>(problems, "ResourceDataBase");
    if (!registry) {
        return;
    }
    using namespace ResourceIds;
    constexpr int Fortune = 1'000'000;
    // More than the 30 that regenerate, or bought energy is lost.
    constexpr int SpareEnergy = 100;
    const std::pair<std::string_view, int> needs[] = {{Gold, Fortune},       {Diamond, Fortune}, {XP, Fortune},
                                                      {Energy, SpareEnergy}, {ReviveShard, 2},   {TowerStack, 1},
                                                      {SpellStack, 1}};
    for (const auto& [id, amount] : needs) {
        // An amount that ClampAmount changes does not fit: a limit of 99 on energy would turn 100
        // into 99 and break the rule. The pointer is tested first, so an unknown id is reported in
        // the same way.
        const ResourceTypeSO* resource = registry->GetByID(id);
        problems.Require(resource && resource->ClampAmount(amount) == amount, "{0} must exist, with room for {1}", id,
                         amount);
    }
}

void CheckCollection(Problems& problems) {
    // These three results are dropped, as only the count of each table matters here.
    RequireOne<TowerDatabaseSO>(problems, "TowerDatabaseSO");
    RequireOne<HeroDatabaseSO>(problems, "HeroDatabaseSO");
    RequireOne<AbilityDatabaseSO>(problems, "AbilityDatabaseSO");
    // A missing table is reported as one that the game needs by name.
    const StatVisualLibrarySO* visuals = StatVisualLibrarySO::Find();
    if (!visuals) {
        return;
    }
    // The upgrade screen lists what an instance starts with and what each level raises, a row for each stat.
    const auto requireRows = [&](const InstancedDefinition& definition) {
        // Starting stats and raised stats are checked in separate calls, so that the message tells
        // which of the two lists names a stat without a row.
        visuals->RequireRows(problems, Format("{0} has the stat", definition.ID()),
                             definition.GetInitializationStats());
        std::vector<StatType> raised;
        // Goes through the stages of the whole track, since a stat may first be raised at a late
        // level.
        for (const UpgradeStage& stage : definition.UpgradeStages()) {
            std::ranges::transform(stage.StatUpgrades, std::back_inserter(raised), &StatUpgrade::StatType);
        }
        visuals->RequireRows(problems, Format("{0} raises", definition.ID()), raised);
    };
    // Towers and spells both come as InstancedDefinition, so one check serves them. Heroes are not
    // covered by it.
    std::ranges::for_each(Assets::All<TowerDefinitionSO>(), requireRows);
    std::ranges::for_each(Assets::All<SpellStrategySO>(), requireRows);
}

void CheckAbilityTexts(Problems& problems) {
    for (const AbilityStrategySO& ability : Assets::All<AbilityStrategySO>()) {
        // Loaded has by then filled the slots it could from the ability's own fields, so one that
        // is still open names a number the ability does not have. The rule therefore has to run
        // after loading.
        problems.Require(!HasUnfilledSlot(ability.description),
                         "the Description of '{0}' quotes a number that is not there", ability.AssetName());
    }
}

/// A new player's record passes over what it cannot find, and could then start no level.
void CheckNewPlayerKit(Problems& problems) {
    const auto* settings = Assets::First<SaveSettings>();
    const auto* heroes = Assets::First<HeroDatabaseSO>();
    const auto* registry = Assets::First<ResourceDataBase>();
    // Missing hero and resource tables are reported by the collection and resource rules, so
    // nothing is added here. Going on would read through a null pointer.
    if (!settings || !heroes || !registry) {
        return;
    }
    const NewPlayerKit& kit = settings->newPlayer;
    // The kit refers to its contents by plain id, which nothing ties to an asset until this
    // lookup. Each id that fails gets a line of its own, so renaming a tower, spell, hero or
    // resource means changing the kit as well.
    for (const std::string& tower : kit.towers) {
        problems.Require(FindDefinition(tower, EntityType::Tower), "there is no tower {0}", tower);
    }
    problems.Require(FindDefinition(kit.spell, EntityType::Spell), "there is no spell {0}", kit.spell);
    problems.Require(heroes->Get(kit.hero), "there is no hero {0}", kit.hero);
    for (const ResourceSaveData& row : kit.resources) {
        problems.Require(registry->GetByID(row.resourceID), "there is no resource {0}", row.resourceID);
    }
}

} // namespace

void RegisterCoreAssets(AssetTypes& types) {
    types.Add<ResourceTypeSO, ExperienceBook, BlueprintResourceSO, ResourceDataBase, ResourceDatabaseSO>();
    types.Add<RarityConfigSO, StatVisualLibrarySO, StatusEffectIconLibrary>();
    // CheckCollection returns without a message when this table is missing, and counts on this
    // requirement to report it.
    types.Require<StatVisualLibrarySO>(std::string(StatVisualLibrarySO::Name));
    types.Add<FlatStatPassiveSO, FastEnemyDamagePassiveSO, ShieldBreakPassiveSO, ShieldDamagePassiveSO,
              MarkEnemyPassiveSO>();
    types.Add<TowerDatabaseSO, ArcherTowerDefinitionSO, BomberTowerDefinitionSO, FlameTowerDefinitionSO,
              HammerTowerDefinitionSO, HomingRocketTowerDefinitionSO, IceTowerDefinitionSO, MagicTowerDefinitionSO,
              OrbTowerDefinitionSO, TeslaTowerDefinitionSO>();
    types.Add<HeroDatabaseSO, HeroInnitSO, HeroVitalDataSO, HeroUpgradeStagesSO, HeroPassiveUpgradeStagesSO,
              HeroAbilitySO, HeroListSO>();
    types.Add<AbilityDatabaseSO, WaveModifierDatabaseSO>();
    types.Add<LevelRewardSO, BossRushRewardData, LoseRewardSO>();
    // No rule uses the result of another, so a new one can be added at either end. It must cope
    // with absent tables by itself, as these do.
    types.AddRule("resources", CheckResources);
    types.AddRule("collection", CheckCollection);
    types.AddRule("ability texts", CheckAbilityTexts);
    types.AddRule("new player", CheckNewPlayerKit);
}

} // namespace orsk
