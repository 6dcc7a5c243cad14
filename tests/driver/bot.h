#pragma once

#include "driver/player.h"

// A fair but unhurried player. It knows only what is on screen, and acts only by taps.

namespace orsk::driver {

/// Plays the running level up to its end panel, taking any revive that is offered. True when it won.
bool PlayLevel(const Player& player);

/// Takes a new player from launch through both parts of the tutorial, and back to the main menu.
void PlayTutorial(const Player& player);

} // namespace orsk::driver
