#pragma once

#include "app/launch.h"
#include "driver/player.h"
#include "support/engine_test.h"

namespace orsk {

/// The real game, with its scenes and content, and a player to tap it. For checks that a journey's script cannot
/// express, because they look inside.
class GameTest : public EngineTest {
protected:
    /// Runs the scene's first frame. With no name it is the main menu, as for a player.
    void Launch(const std::string& scene = "");
    void Relaunch(const std::string& scene = "");

    /// For the next launch.
    LaunchOptions options;
    const driver::Player player{[this] { Step(); }};
};

} // namespace orsk
