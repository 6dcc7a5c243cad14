#pragma once

#include "engine/base/ordered_map.h"
#include "engine/data/asset.h"
#include "engine/math/color.h"

namespace orsk {

/// Named colours for models. All palettes share one set of names.
class Palette final : public Asset {
public:
    /// A palette's colour by name, or "#RRGGBB".
    static std::optional<Color> Find(const std::string& name);

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;

private:
    OrderedMap<std::string, Color> colors;
};

} // namespace orsk
