#pragma once

#include "engine/math/color.h"

#include <vector>

namespace orsk {

/// Blends along evenly spaced keys, of which there is at least one; `t` runs from 0 to 1.
template <class T> T SampleRamp(const std::vector<T>& keys, float t) {
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const int index = static_cast<int>(place);
    return LerpUnclamped(keys[index], keys[Min(index + 1, Count(keys) - 1)], place - static_cast<float>(index));
}

/// Moves colours onto the scale between two others by their brightness, and keeps their alpha.
struct Recoloring {
    Color bright;
    Color dark;

    Color operator()(Color color) const {
        const float brightness = (color.r + color.g + color.b) / 3;
        return Lerp(dark, bright, InverseLerp(0.35f, 0.95f, brightness)).WithAlpha(color.a);
    }
};

} // namespace orsk
