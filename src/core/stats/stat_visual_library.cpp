#include "core/stats/stat_visual_library.h"

#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void StatVisualLibrarySO::StatVisualData::Fields(Archive& a) {
    a.Require("statType", statType).Require("iconSprite", iconSprite).Require("displayName", displayName);
    a("highlightColor", highlightColor)("valueSuffix", valueSuffix);
}

const StatVisualLibrarySO::StatVisualData* StatVisualLibrarySO::GetVisualData(StatType type) const {
    const auto row = std::ranges::find(statVisuals, type, &StatVisualData::statType);
    return row == statVisuals.end() ? nullptr : &*row;
}

void StatVisualLibrarySO::Fields(Archive& a) {
    a("statVisuals", statVisuals)("backgroundSprite", backgroundSprite);
    a("upgradeableBackgroundSprite", upgradeableBackgroundSprite);
}

} // namespace orsk
