#pragma once

#include "driver/player.h"

#include <cstdint>

namespace orsk::driver {

/// Makes that many random taps, double taps, drags and key presses. The same seed makes the same ones.
void PlayLikeAMonkey(const Player& player, int inputs, std::uint64_t seed);

} // namespace orsk::driver
