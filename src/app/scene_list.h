#pragma once

namespace orsk {

/// The scenes that a player can reach. Their order gives their indices, which analytics reports.
void AddGameScenes();
/// The scenes of `--dev --scene NAME`.
void AddDeveloperScenes();

} // namespace orsk
