#pragma once

namespace orsk {

class AssetTypes;
class Object;

/// Adds a level's ability hub, its indicators and wrappers, and the spell button in `spellSlot`.
void BuildAbilities(Object& spellSlot);

void RegisterAbilityAssets(AssetTypes& types);

} // namespace orsk
