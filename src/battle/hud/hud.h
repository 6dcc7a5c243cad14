#pragma once

namespace orsk {

class AssetTypes;

/// Adds a level's `GameplayUI`, with all its counters, buttons and slots, and the texts and loot that fly over it.
void BuildHud();

void RegisterHudAssets(AssetTypes& types);

} // namespace orsk
