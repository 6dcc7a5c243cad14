/*
 * Gives the player a first copy of a tower or spell, in whichever of the two collections the
 * definition's type selects.
 */
#include "core/save/first_instance.h"

#include "core/definitions/definition.h"
#include "core/save/meta_save_manager.h"

namespace orsk {
namespace {

template <class Instance> void Give(OrderedMap<std::string, Instance>& owned, const InstancedDefinition& definition) {
    // The map is keyed by instance id, so finding the definition means searching the rows. As none
    // is owned at this point, the number in the name can be a fixed "#1".
    if (std::ranges::none_of(owned, [&](const auto& entry) { return entry.second.DefinitionID == definition.ID(); })) {
        Instance instance;
        instance.InitializeFrom(definition);
        instance.DisplayName = Format("{0} #1", definition.Name());
        owned[instance.InstanceID] = instance;
    }
}

} // namespace

void GiveFirstInstance(const InstancedDefinition& definition) {
    PlayerSaveData& save = PlayerSave();
    definition.Type() == EntityType::Tower ? Give(save.towerInstances, definition)
                                           : Give(save.spellInstances, definition);
}

} // namespace orsk
