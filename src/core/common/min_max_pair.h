#pragma once

#include "engine/math/random.h"
#include "engine/text/format.h"

namespace orsk {

class Archive;

/// A range that includes both its ends. Content writes it as [min, max].
template <class T>
    requires std::same_as<T, int> || std::same_as<T, float>
struct MinMaxPair {
    T min{};
    T max{};

    bool IsWithinRange(T value) const { return min <= value && value <= max; }
    T GetRandomValue() const {
        if constexpr (std::same_as<T, int>) {
            return Random().RangeInclusive(min, max);
        } else {
            return Random().Range(min, max);
        }
    }
    std::string ToString() const { return Format("Min: {0}, Max: {1}", min, max); }
};

void Transfer(Archive& a, MinMaxPair<int>& range);
void Transfer(Archive& a, MinMaxPair<float>& range);

} // namespace orsk
