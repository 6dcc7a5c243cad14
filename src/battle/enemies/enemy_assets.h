#pragma once

namespace orsk {

class AssetTypes;

/// Enemies, bosses, status effects and loot.
void RegisterEnemyAssets(AssetTypes& types);

} // namespace orsk
