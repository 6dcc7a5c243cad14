#pragma once

namespace orsk::dev {

/// The fog-covered world map, over the main menu. Space clears the fog at the start, and a right click unlocks.
void BuildWorldMapScene();

} // namespace orsk::dev
