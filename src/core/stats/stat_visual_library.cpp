/*
 * Finds the display row of a stat by a linear search, and reports the stats that some content
 * lists but the table has no row for.
 */
#include "core/stats/stat_visual_library.h"

#include "core/common/lists.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void StatVisualLibrarySO::StatVisualData::Fields(Archive& a) {
    a.Require("statType", statType).Require("iconSprite", iconSprite).Require("displayName", displayName);
    a("highlightColor", highlightColor)("valueSuffix", valueSuffix);
}

const StatVisualLibrarySO::StatVisualData* StatVisualLibrarySO::GetVisualData(StatType type) const {
    // The first row wins if a stat has two. The pointer returned is into `statVisuals`, so it must
    // not outlive a change to that list.
    const auto row = std::ranges::find(statVisuals, type, &StatVisualData::statType);
    return row == statVisuals.end() ? nullptr : &*row;
}

void StatVisualLibrarySO::RequireRows(Problems& problems, std::string_view subject,
                                      std::span<const StatType> stats) const {
    // Gathered before reporting, so that Damage, Range, Damage without rows gives two problems,
    // not three.
    std::vector<StatType> rowless;
    for (const StatType stat : stats) {
        if (!HasVisualData(stat)) {
            AddDistinct(rowless, stat);
        }
    }
    for (const StatType stat : rowless) {
        problems.Add("{0} {1}, which has no row in the {2}", subject, stat, AssetName());
    }
}

void StatVisualLibrarySO::RequireRows(Problems& problems, std::string_view subject, const StatMap& stats) const {
    std::vector<StatType> listed;
    for (const auto& [stat, value] : stats) {
        listed.push_back(stat);
    }
    // The vector converts to a span, so this calls the other overload and not itself.
    RequireRows(problems, subject, listed);
}

void StatVisualLibrarySO::Fields(Archive& a) {
    a("statVisuals", statVisuals)("backgroundSprite", backgroundSprite);
    a("upgradeableBackgroundSprite", upgradeableBackgroundSprite);
}

} // namespace orsk
