#pragma once

#include "engine/math/vector.h"

#include <string>
#include <vector>

namespace orsk {

/// How to start the game: where its data lives, which scene, the seed, the clock and the window's size.
struct LaunchOptions {
    /// Starts no scene, for a caller that builds or loads its own.
    static constexpr const char* NoScene = "none";

    std::string dataDir;
    /// Empty for the one in the data folder.
    std::string servicesFile;
    /// Empty for the main menu.
    std::string scene;
    Vec2 screenSize{1280, 720};
    bool developer = false;
};

/// Sets the game going in a new engine: loads the content, takes the data folder and asks for the first scene.
/// Returns what stood in the way, in which case nothing of the player's was touched.
std::vector<std::string> LaunchGame(const LaunchOptions& options);

} // namespace orsk
