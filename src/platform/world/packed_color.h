/*
 * Packs a float colour into four bytes, red first and alpha last, with each channel held within 0
 * and 1.
 */
#pragma once

#include "engine/math/color.h"

#include <array>

namespace orsk {

using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor Pack(Color color) {
    // The cast drops the fraction, so 1 gives 255 and 0.5 gives 127.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.99f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace orsk
