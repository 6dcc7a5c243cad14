#pragma once

#include "engine/math/vector.h"

namespace orsk {

/// From -1 to 1, unrelated from one cell to the next.
inline float CellNoise(int seed, int x, int y) {
    std::uint32_t bits =
        std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ std::uint32_t(seed) * 0xCB1AB31Fu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return float(bits >> 8) / (1 << 23) - 1;
}

/// From -1 to 1 over the ground, with humps about `size` across.
inline float GroundNoise(int seed, Vec3 position, float size) {
    // Turned, so that the humps do not line up with the screen.
    const float u = (position.x * 0.8f + position.z * 0.6f) / size;
    const float v = (position.z * 0.8f - position.x * 0.6f) / size;
    const int x = int(std::floor(u));
    const int y = int(std::floor(v));
    const auto row = [&](int at) {
        return SmoothStep(CellNoise(seed, x, at), CellNoise(seed, x + 1, at), u - float(x));
    };
    return SmoothStep(row(y), row(y + 1), v - float(y));
}

} // namespace orsk
