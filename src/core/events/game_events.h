#pragma once

#include "engine/base/event.h"

namespace orsk {

/// Notices that belong to no one feature.
struct GameEvents {
    /// The gold shop or an advert has paid gold.
    static inline StaticEvent<> OnGoldChanged;
};

} // namespace orsk
