/*
 * Finds the player's towers and spells in the save, by instance id, by type or by definition. The
 * entity type selects the map to search, and shared templates do the work for both maps. The
 * pointers returned lead to the record's own instances, so a change made through one changes the
 * save data.
 */
#include "core/instances/owned_instances.h"

#include "core/save/meta_save_manager.h"

namespace orsk {
namespace {

template <class Instances>
std::string PickInstance(std::string_view definitionID, const Instances& owned,
                         const std::vector<std::string>& equipped) {
    // Equipped copies win, in the order of the list. Ids that are not owned or belong to another
    // definition are passed over, and IsUnlocked is not asked here, unlike in the loop below.
    for (const std::string& id : equipped) {
        if (const auto* instance = owned.Find(id); instance && instance->DefinitionID == definitionID) {
            return id;
        }
    }
    for (const auto& [id, instance] : owned) {
        if (instance.DefinitionID == definitionID && instance.IsUnlocked) {
            return id;
        }
    }
    return {};
}

template <class Instances> std::vector<const GameEntityInstanceData*> List(const Instances& owned) {
    std::vector<const GameEntityInstanceData*> list;
    for (const auto& [id, instance] : owned) {
        list.push_back(&instance);
    }
    return list;
}

} // namespace

GameEntityInstanceData* FindOwnedInstance(std::string_view instanceID, EntityType type) {
    switch (type) {
    case EntityType::Tower: return PlayerSave().towerInstances.Find(instanceID);
    case EntityType::Spell: return PlayerSave().spellInstances.Find(instanceID);
    default: return nullptr;
    }
}

GameEntityInstanceData* FindOwnedInstance(std::string_view instanceID) {
    GameEntityInstanceData* spell = FindOwnedInstance(instanceID, EntityType::Spell);
    return spell ? spell : FindOwnedInstance(instanceID, EntityType::Tower);
}

std::vector<const GameEntityInstanceData*> OwnedInstances(EntityType type) {
    switch (type) {
    case EntityType::Tower: return List(PlayerSave().towerInstances);
    case EntityType::Spell: return List(PlayerSave().spellInstances);
    default: return {};
    }
}

std::string FindInstanceByDefinitionID(std::string_view definitionID, EntityType type) {
    const PlayerSaveData& save = PlayerSave();
    switch (type) {
    case EntityType::Tower: return PickInstance(definitionID, save.towerInstances, save.equippedTowerInstanceIDs);
    // The one equipped spell is wrapped in a list so that PickInstance can treat it like the
    // towers' list.
    case EntityType::Spell: return PickInstance(definitionID, save.spellInstances, {save.equippedSpellInstanceID});
    default: return {};
    }
}

bool RanksAbove(const GameEntityInstanceData& a, const GameEntityInstanceData& b) {
    // Pairs compare the rarity first and the level only on a tie, so of two copies of equal rarity
    // level 5 goes before level 3. Full equals give false both ways, as sorting requires.
    return std::pair(a.Rarity, a.Level) > std::pair(b.Rarity, b.Level);
}

} // namespace orsk
