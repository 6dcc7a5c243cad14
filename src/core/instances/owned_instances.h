#pragma once

#include "core/instances/entity_instance.h"

// Look-ups among the towers and spells of the player's record. Heroes have no instances, and find nothing.

namespace orsk {

/// Null for an unknown id.
GameEntityInstanceData* FindOwnedInstance(std::string_view instanceID, EntityType type);
/// A spell or else a tower.
GameEntityInstanceData* FindOwnedInstance(std::string_view instanceID);

/// In the order of the record.
std::vector<const GameEntityInstanceData*> OwnedInstances(EntityType type);

/// The id of a definition's equipped copy, or else of its first unlocked one; empty when there is none.
std::string FindInstanceByDefinitionID(std::string_view definitionID, EntityType type);

/// The order of the collection's lists: the rarest first, and then the highest level.
bool RanksAbove(const GameEntityInstanceData& a, const GameEntityInstanceData& b);

} // namespace orsk
