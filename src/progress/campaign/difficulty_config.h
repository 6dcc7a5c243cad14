#pragma once

#include "core/definitions/difficulty.h"

#include <array>
#include <string>
#include <vector>

namespace orsk {

/// What a difficulty does to every enemy that is not a boss.
struct DifficultyEntry {
    MapDiffuculty difficulty;
    float healthMultiplier;
    float speedMultiplier;
};

/// The difficulties in their order, which is that of `Presets` in every comparison.
class DifficultyConfig {
public:
    static constexpr std::array<DifficultyEntry, 4> Presets{{
        {MapDiffuculty::Normal, 1.05f, 0.95f},
        {MapDiffuculty::Hard, 1.1f, 1},
        {MapDiffuculty::NoMercy, 1.25f, 1.1f},
        {MapDiffuculty::Nightmare, 1.6f, 1.2f},
    }};

    // Whatever is not in the table counts as its first row.
    static int IndexOf(MapDiffuculty diff);
    static MapDiffuculty DifficultyAt(int index);
    static DifficultyEntry Get(MapDiffuculty diff) { return Presets[IndexOf(diff)]; }

    /// After the last one, `next` is `current` and the answer is false.
    static bool TryGetNext(MapDiffuculty current, MapDiffuculty& next);
    static bool IsLast(MapDiffuculty level) { return level == Presets.back().difficulty; }
    static bool IsUnlocked(MapDiffuculty requested, MapDiffuculty highestUnlocked) {
        return IndexOf(highestUnlocked) >= IndexOf(requested);
    }
    static MapDiffuculty ClampToUnlocked(MapDiffuculty requested, MapDiffuculty highestUnlocked);

    static std::string DisplayName(MapDiffuculty diff);
    static std::vector<std::string> GetDisplayNames();
};

} // namespace orsk
