#include "app/asset_types.h"

#include "engine/models/model.h"

namespace orsk {

AssetTypes GameAssetTypes() {
    AssetTypes types;
    RegisterModelAssets(types);
    return types;
}

} // namespace orsk
