// The upgrade screen's answers to "can this be upgraded now?", which light the arrows and the badge.

#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/badges/badges.h"
#include "progress/heroes/hero_levelling.h"

#include <algorithm>

namespace orsk {
namespace {

// The index is tested before the subscript, so a negative one, or one past the last stage, answers
// false and reads nothing. With five stages, index 5 means no next step.
template <class Stage> bool CanPayStage(const std::vector<Stage>& stages, int index) {
    return index >= 0 && index < Count(stages) &&
           ResourceManager::Instance()->HasEnoughResources(stages[index].ResourceRequirements);
}

/// An instance starts at level 1, so its first step is stage 0. A damaged record may hold any level at all.
bool CanPayInstanceStage(std::string_view definitionID, EntityType type, int level) {
    const InstancedDefinition* definition = FindDefinition(definitionID, type);
    return definition && CanPayStage(definition->UpgradeStages(), level > 1 ? level - 1 : 0);
}

/// A hero is levelled from its record, with the experience that it has banked, so the level asked about is its own.
bool CanAffordHero(std::string_view id) {
    const HeroInnitSO* hero = MetaSaveManager::Instance()->heroDatabase->Get(id);
    const HeroSaveData* record = PlayerSave().heroes.Find(id);
    return hero && record && HeroStatUpgradeManager::CanLevelUp(*hero, *record);
}

bool CanAffordOlderSpell(std::string_view id) {
    const SpellStrategySO* spell = MetaSaveManager::Instance()->abilityDatabase->Get(id);
    const SpellSaveData* record = PlayerSave().spells.Find(id);
    // An older spell's record counts from 0, so its level is the stage index as it stands, with no
    // step back by one as for an instance.
    return spell && record && CanPayStage(spell->upgradeStages, record->level);
}

} // namespace

// Only a tower uses the level passed in; a hero and an older spell are judged by the level in
// their own records.
bool MetaUpgradeUIManager::CanAffordUpgrade(std::string_view id, DefinitionType type, int level) {
    switch (type) {
    case DefinitionType::Hero: return CanAffordHero(id);
    case DefinitionType::Spell: return CanAffordOlderSpell(id);
    case DefinitionType::Tower:
        return !FindInstanceByDefinitionID(id, EntityType::Tower).empty() &&
               CanPayInstanceStage(id, EntityType::Tower, level);
    }
    return false;
}

bool MetaUpgradeUIManager::CanAffordUpgradeByInstanceID(std::string_view instanceID, DefinitionType type, int level) {
    if (type == DefinitionType::Hero) {
        return CanAffordHero(instanceID);
    }
    const EntityType kind = type == DefinitionType::Tower ? EntityType::Tower : EntityType::Spell;
    const GameEntityInstanceData* instance = FindOwnedInstance(instanceID, kind);
    // The cap is the instance's own and is tested apart from the stages: at level 10 of 10 the
    // answer is no, even if the definition lists a further stage. The level tested is the
    // caller's, not the record's.
    return instance && level < instance->GetMaxLevel() && CanPayInstanceStage(instance->DefinitionID, kind, level);
}

bool MetaUpgradeUIManager::CanUpgradeAnyCollectionElement() {
    const PlayerSaveData* save = FindPlayerSave();
    const auto heroCan = [](const auto& row) { return row.second.isUnlocked && CanAffordHero(row.first); };
    const auto instanceCan = [](const auto& row) {
        const GameEntityInstanceData& instance = row.second;
        return instance.IsUnlocked && instance.CanUpgrade() &&
               CanPayInstanceStage(instance.DefinitionID, instance.Type, instance.Level);
    };
    // The null test comes first because CanAffordHero reads the save again through PlayerSave. The
    // search stops at the first element that can be upgraded.
    return save &&
           (std::ranges::any_of(save->heroes, heroCan) || std::ranges::any_of(save->towerInstances, instanceCan) ||
            std::ranges::any_of(save->spellInstances, instanceCan));
}

void MetaUpgradeUIManager::UpdateUpgradeBadge() {
    // The flag is written on both answers, so the same call that lights the badge also puts it out
    // once nothing can be paid.
    MetaNotificationManager::SetFlag("CollectionUpgrade", CanUpgradeAnyCollectionElement());
}

} // namespace orsk
