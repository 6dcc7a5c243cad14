#pragma once

#include "core/stats/status_effect_type.h"
#include "engine/base/ref.h"
#include "engine/data/asset.h"

#include <vector>

namespace orsk {

class Sprite;

/// A status effect and its picture.
struct StatusEffectIconData {
    StatusEffectType type = StatusEffectType::None;
    Ref<const Sprite> icon;

    void Fields(Archive& a);
};

/// The picture of each status effect.
class StatusEffectIconLibrary final : public Asset {
public:
    static const StatusEffectIconLibrary& Get() {
        return Assets::Get<StatusEffectIconLibrary>("StatusEffectIconLibrary");
    }

    std::vector<StatusEffectIconData> icons;

    /// Null when it has none.
    const Sprite* GetIcon(StatusEffectType type) const;

    void Fields(Archive& a) override;
};

} // namespace orsk
