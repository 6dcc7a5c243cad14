#pragma once

namespace orsk {
class AssetTypes;
} // namespace orsk

namespace orsk::dev {

/// The first level selection, with its gems, its energy and its panning camera.
void BuildEarlyLevelSelect();

/// The first battlefield: a path, a soldier, a tower that fires a fan, and an ultimate that is dragged.
void BuildEarlyBattle();

void RegisterEarlyTemplates(AssetTypes& types);

} // namespace orsk::dev
