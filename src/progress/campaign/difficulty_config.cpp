/*
 * Turns difficulties into positions in `Presets` and back, so that order, clamping and the next
 * step are worked out from table positions rather than enum values.
 */
#include "progress/campaign/difficulty_config.h"

#include "engine/math/scalar.h"
#include "engine/text/format.h"

#include <algorithm>

namespace orsk {

int DifficultyConfig::IndexOf(MapDiffuculty diff) {
    const auto* row = std::ranges::find(Presets, diff, &DifficultyEntry::difficulty);
    return row == Presets.end() ? 0 : static_cast<int>(row - Presets.begin());
}

MapDiffuculty DifficultyConfig::DifficultyAt(int index) {
    return Presets[index >= 0 && index < Count(Presets) ? index : 0].difficulty;
}

bool DifficultyConfig::TryGetNext(MapDiffuculty current, MapDiffuculty& next) {
    // The last row is tested first because an index past the end falls back to row 0: Nightmare +
    // 1 is 4, which would give Normal.
    next = IsLast(current) ? current : DifficultyAt(IndexOf(current) + 1);
    return !IsLast(current);
}

MapDiffuculty DifficultyConfig::ClampToUnlocked(MapDiffuculty requested, MapDiffuculty highestUnlocked) {
    // The lower position wins: Nightmare (3) requested with Hard (1) unlocked gives Hard.
    return DifficultyAt(Min(IndexOf(requested), IndexOf(highestUnlocked)));
}

std::string DifficultyConfig::DisplayName(MapDiffuculty diff) {
    return diff == MapDiffuculty::NoMercy ? "No Mercy" : ToText(diff);
}

std::vector<std::string> DifficultyConfig::GetDisplayNames() {
    std::vector<std::string> names(Presets.size());
    std::ranges::transform(Presets, names.begin(), DisplayName, &DifficultyEntry::difficulty);
    return names;
}

} // namespace orsk
