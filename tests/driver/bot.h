#pragma once

#include "driver/player.h"

// A fair but unhurried player. It knows only what is on screen, and acts only by taps.

namespace orsk::driver {

enum class Effort {
    Earnest,
    /// A beginner: half its cards and pads are whims, and it remembers its hero and spell only every few seconds.
    Casual,
    /// Makes only the choices that the game waits for, and makes them badly.
    Idle,
    /// Pulls down the towers that it builds, and sends its hero away.
    Ruinous,
};

/// Plays the running level, taking any revive that is offered, until the object named `goal` is on screen.
void PlayUntil(const Player& player, std::string_view goal, Effort effort = Effort::Earnest);
/// Plays the running level as `PlayUntil` does, until `target` is in plain view but greyed out.
void PlayUntilGreyed(const Player& player, std::string_view target, Effort effort = Effort::Earnest);
/// Plays on until a tap would reach `target`.
void PlayUntilTappable(const Player& player, std::string_view target, Effort effort = Effort::Earnest);
/// Plays up to the end panel. True when it won.
bool PlayLevel(const Player& player, Effort effort = Effort::Earnest);

/// From anywhere in the menu, or from an end panel: closes whatever is open until the home screen stands clear.
void GoHome(const Player& player);

/// Takes a new player from launch through both parts of the tutorial, and back to the main menu. The second
/// part is the campaign's first level, which `playFirstLevel` may play in its place.
void PlayTutorial(const Player& player, Effort effort = Effort::Earnest,
                  const std::function<void()>& playFirstLevel = {});

} // namespace orsk::driver
