#pragma once

#include "engine/math/vector.h"

#include <string>
#include <utility>

namespace orsk {

/// A seeded stream of random numbers that is the same on every platform. Equal or swapped bounds are safe.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to, but not including, 1.
    float BelowOne();
    /// Both ends included.
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    /// `high` excluded, unless it equals `low`.
    int Range(int low, int high);
    /// Both ends included.
    int RangeInclusive(int low, int high);
    /// Never at 0, always at 1.
    bool Chance(float probability) { return BelowOne() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    /// Lower-case hexadecimal digits.
    std::string Hex(int digits);

    /// One of `items`, which must not be empty.
    template <class List> decltype(auto) Pick(List&& items) { return items[Range(0, Count(items))]; }

    template <class List> void Shuffle(List& items) {
        for (int i = Count(items) - 1; i > 0; --i) {
            std::swap(items[i], items[Range(0, i + 1)]);
        }
    }

    /// One of `items`, each as likely as its weight; null when none has a weight above 0.
    template <class List, class Weight> auto* PickWeighted(List& items, Weight weightOf) {
        float total = 0;
        for (auto& item : items) {
            total += Max<float>(weightOf(item), 0);
        }
        float rest = Range(0.f, total);
        decltype(&*items.begin()) picked = nullptr;
        for (auto& item : items) {
            if (const float weight = weightOf(item); weight > 0) {
                picked = &item;
                if (rest -= weight; rest <= 0) {
                    break;
                }
            }
        }
        return picked;
    }

private:
    std::uint64_t state;
};

/// The game's one source of chance: `Random().Range(0, 3)`.
RandomStream& Random();

/// For what is only seen or heard, so that looks and sound never change how a seeded game plays out.
RandomStream& CosmeticRandom();

} // namespace orsk
