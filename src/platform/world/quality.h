#pragma once

#include "engine/application.h"

#include <array>

namespace orsk {

/// What a quality level spends on the world.
struct Quality {
    /// The world is drawn no taller than this, in pixels, and stretched. The interface is always sharp.
    int tallest;
    /// Above 0, edges are smoothed.
    int samples;
    /// The side of the shadow map. At 0 there is none, and small things get a dark spot below them.
    int shadowSize;
    /// The side of the square of look-ups that softens a shadow.
    int shadowTaps;
};

inline constexpr std::array<Quality, Application::QualityLevels> Qualities{{
    {.tallest = 720, .samples = 0, .shadowSize = 0, .shadowTaps = 0},
    {.tallest = 1080, .samples = 0, .shadowSize = 1024, .shadowTaps = 1},
    {.tallest = 1440, .samples = 4, .shadowSize = 1536, .shadowTaps = 2},
    {.tallest = 4320, .samples = 4, .shadowSize = 2048, .shadowTaps = 3},
}};

} // namespace orsk
