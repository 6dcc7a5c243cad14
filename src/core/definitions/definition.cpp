/*
 * Builds and checks the upgrade track that towers and spells share. TrackFields passes the track
 * through an archive, FillTrack generates stages from ParametricConfig if content gave none, and
 * CheckTrack reports what would break levelling. The checks read the finished stages, so FillTrack
 * has to come before CheckTrack. The id of a definition's scroll resource is also put together
 * here.
 */
#include "core/definitions/definition.h"

#include "core/common/lists.h"
#include "core/instances/entity_passives.h"
#include "core/rarity/rarity_config.h"
#include "core/resources/resource_database.h"
#include "core/upgrades/upgrade_stage_generator.h"
#include "engine/data/archive.h"

#include <typeinfo>

namespace orsk {

namespace {

std::string_view LogTag(const InstancedDefinition& definition) {
    return definition.Type() == EntityType::Tower ? "[TowerDefinitionSO]" : "[SpellStrategySO]";
}

void CheckStage(const UpgradeStage& stage, Problems& problems) {
    CheckPrice(stage.ResourceRequirements, problems);
    for (const StatUpgrade& upgrade : stage.StatUpgrades) {
        problems.Require(upgrade.StatType != StatType::FireRate && upgrade.StatType != StatType::Cooldown,
                         "{0} must not be upgraded: a merge keeps the highest value, which undoes it",
                         upgrade.StatType);
        // A fraction of 0.1 passes, while 10 is refused, and so is exactly 1.
        problems.Require(!upgrade.IsPercentage || upgrade.IncreaseAmount < 1,
                         "a percentage of {0} is written as a fraction, such as 0.1", upgrade.StatType);
    }
}

/// An upgrade or a passive of any other stat would start it from 0, in place of the definition's own number.
void CheckRaisedStats(const InstancedDefinition& definition, Problems& problems) {
    // Gathers each stat once, from the stages and the flat passives, so that a stat raised by
    // forty stages is reported a single time.
    std::vector<StatType> raised;
    for (const UpgradeStage& stage : definition.UpgradeStages()) {
        for (const StatUpgrade& upgrade : stage.StatUpgrades) {
            AddDistinct(raised, upgrade.StatType);
        }
    }
    for (const EntityPassiveAbilitySO* passive : definition.InnatePassiveAbilities()) {
        if (!passive) {
            problems.Add("an innate passive is null");
        } else if (typeid(*passive) == typeid(FlatStatPassiveSO)) {
            // The typeid test matches the exact class, which makes this cast valid. A class
            // derived from FlatStatPassiveSO would not be counted, and would need a branch of its
            // own.
            AddDistinct(raised, static_cast<const FlatStatPassiveSO*>(passive)->TargetStat);
        }
    }
    // Returning here also spares a definition that raises nothing the log line of the default
    // GetInitializationStats.
    if (raised.empty()) {
        return;
    }
    // A kind with no stats at all has just warned of that itself.
    const StatMap initial = definition.GetInitializationStats();
    for (const StatType stat : raised) {
        problems.Require(initial.IsEmpty() || initial.Contains(stat), "raises {0}, which it does not start with", stat);
    }
}

} // namespace

StatMap InstancedDefinition::GetInitializationStats() const {
    // Two of the shipped spells have no stats, so this is nothing to warn of.
    Log::Info("{0} {1} does not override GetInitializationStats()! Returning empty stats.", LogTag(*this), ID());
    return {};
}

void InstancedDefinition::GenerateUpgradeStages() {
    const std::string_view tag = LogTag(*this);
    // Without a config the present stages stay as they are. The other gaps below are only logged,
    // and generation goes on without the costs or stats concerned.
    if (!ParametricConfig) {
        Log::Error("{0} ParametricConfig is null for {1}! Configure ParametricConfig first.", tag, ID());
        return;
    }
    if (ParametricConfig->StatParams.empty()) {
        // Ordinary for a spell that has no stats to raise, or one whose bands have lists of their own.
        Log::Info("{0} ParametricConfig.StatParams is empty for {1}! No stat upgrades will be generated.", tag, ID());
    }
    if (!ParametricConfig->ScrollResource) {
        Log::Warning("{0} ParametricConfig.ScrollResource is null for {1}! Scroll costs will not be generated.", tag,
                     ID());
    }
    if (!ParametricConfig->GoldResource) {
        Log::Warning("{0} ParametricConfig.GoldResource is null for {1}! Gold costs will not be generated.", tag, ID());
    }
    // Replaces the whole list, including stages written by hand. FillTrack avoids that by calling
    // this only for an empty list.
    GameEntityUpgradeStages = UpgradeStageGenerator::GenerateAllRarityStages(*ParametricConfig);
    Log::Trace("{0} Generated {1} upgrade stages for {2} (all rarities, levels 0-39)", tag,
               GameEntityUpgradeStages.size(), Name());
}

void InstancedDefinition::TrackFields(Archive& a) {
    a("GameEntityUpgradeStages", GameEntityUpgradeStages)("ParametricConfig", ParametricConfig);
    a("BaseRarity", baseRarity)("InnatePassiveAbilities", innatePassiveAbilities);
    a("PowerMultipliers", powerMultipliers);
}

void InstancedDefinition::FillTrack() {
    // Stages from content take precedence over the config. With neither, the list stays empty and
    // CheckTrack reports the shortage.
    if (GameEntityUpgradeStages.empty() && ParametricConfig) {
        GenerateUpgradeStages();
    }
}

void InstancedDefinition::CheckTrack(Problems& problems) const {
    // The first level needs no stage, so a top level of 40 would take 39 of them. Legendary sets
    // the measure because one track has to serve a definition up to that rarity.
    const int needed = RarityHelper::GetMaxLevel(RarityType::Legendary) - 1;
    problems.Require(Count(GameEntityUpgradeStages) >= needed, "needs {0} upgrade stages to reach the top level",
                     needed);
    // Generated stages repeat their faults, so the first bad one is enough.
    const std::size_t known = problems.lines.size();
    for (const UpgradeStage& stage : GameEntityUpgradeStages) {
        // Compares with the count from before the loop, so problems found earlier do not suppress
        // this check. The first bad stage may still add several lines, as CheckStage runs to its
        // end.
        if (problems.lines.size() == known) {
            CheckStage(stage, problems);
        }
    }
    const StatType interval = Type() == EntityType::Tower ? StatType::FireRate : StatType::Cooldown;
    // A weight that content leaves out counts as 1 and fails, so each tower must list FireRate and
    // each spell Cooldown with 0 or less.
    problems.Require(powerMultipliers.ValueOr(interval, 1) <= 0,
                     "{0} needs a power weight of 0 or less, as more is worse", interval);
    CheckRaisedStats(*this, problems);

    const ResourceDataBase* registry = Assets::First<ResourceDataBase>();
    const std::string scroll = ScrollResourceID(ID(), Type());
    // A missing registry is reported in the same words as a missing scroll, since both leave the
    // id without a resource.
    problems.Require(registry && registry->GetByID(scroll), "needs the resource {0}, to which generic scrolls expand",
                     scroll);
}

std::string ScrollResourceID(std::string_view definitionID, EntityType type) {
    // The parts are joined without a separator, so the resource's id in content must match this
    // form exactly. Changing the format or a definition's id breaks the link, which CheckTrack
    // then reports.
    return Format("{0}{1}Scroll", definitionID, type);
}

} // namespace orsk
