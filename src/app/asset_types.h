#pragma once

#include "engine/data/content.h"

namespace orsk {

/// Every kind of content that the game knows.
AssetTypes GameAssetTypes();

} // namespace orsk
