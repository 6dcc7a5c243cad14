#pragma once

#include "core/stats/stat_type.h"
#include "engine/data/asset.h"
#include "engine/math/color.h"

#include <span>

namespace orsk {

class Sprite;

/// How the collection's screens show each stat. The game's one table is the asset `Name`, which the content check
/// requires.
class StatVisualLibrarySO final : public Asset {
public:
    struct StatVisualData {
        StatType statType{};
        Ref<const Sprite> iconSprite;
        std::string displayName;
        Color highlightColor{0, 1, 0, 1};
        std::string valueSuffix;

        void Fields(Archive& a);
    };

    static constexpr std::string_view Name = "StatVisualLibrary";

    /// The table that the screens and the content checks read. Null only while content that lacks it is checked, and
    /// that content is refused for the lack.
    static const StatVisualLibrarySO* Find() { return Assets::Find<StatVisualLibrarySO>(Name); }
    static const StatVisualLibrarySO& Get() { return Assets::Get<StatVisualLibrarySO>(Name); }

    std::vector<StatVisualData> statVisuals;
    Ref<const Sprite> backgroundSprite;
    /// Behind a stat that rises with the next upgrade.
    Ref<const Sprite> upgradeableBackgroundSprite;

    /// Null for a stat that is not shown.
    const StatVisualData* GetVisualData(StatType type) const;
    bool HasVisualData(StatType type) const { return GetVisualData(type) != nullptr; }

    /// The content check: a screen that lists a stat with no row leaves it out. Each such stat is reported once,
    /// after `subject` ("Archer raises").
    void RequireRows(Problems& problems, std::string_view subject, std::span<const StatType> stats) const;
    void RequireRows(Problems& problems, std::string_view subject, const StatMap& stats) const;

    void Fields(Archive& a) override;
};

} // namespace orsk
