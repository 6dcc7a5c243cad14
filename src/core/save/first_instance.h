#pragma once

namespace orsk {

class InstancedDefinition;

/// Unlocks a tower or a spell: adds a common instance of level 1 to the player's record, unless one of any kind is
/// owned already. It does not save.
void GiveFirstInstance(const InstancedDefinition& definition);

} // namespace orsk
