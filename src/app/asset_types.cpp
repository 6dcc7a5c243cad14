#include "app/asset_types.h"

namespace orsk {

AssetTypes GameAssetTypes() {
    AssetTypes types;
    return types;
}

} // namespace orsk
