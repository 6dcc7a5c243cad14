#pragma once

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/text/log.h"

namespace orsk {

namespace VectorExtensions {

constexpr Vec3 Add(Vec3 vector, float x = 0, float y = 0, float z = 0) { return vector + Vec3{x, y, z}; }
/// Replaces the components that are given.
constexpr Vec3 With(Vec3 vector, std::optional<float> x = {}, std::optional<float> y = {},
                    std::optional<float> z = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

} // namespace VectorExtensions

namespace ListExtensions {

/// For a list that may be empty, which gives a warning and an empty value.
template <class T> T GetRandom(const std::vector<T>& list) {
    if (list.empty()) {
        Log::Warning("[ListExtensions] Trying to GetRandom() from empty list!");
        return {};
    }
    return Random().Pick(list);
}

} // namespace ListExtensions

namespace StringExtensions {

/// Wraps the text in a colour tag.
inline std::string AddColor(std::string_view text, Color color) {
    return Format("<color={0}>{1}</color>", color.ToHex(), text);
}

} // namespace StringExtensions

} // namespace orsk
