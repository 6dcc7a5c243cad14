/*
 * Registers the developer scenes' data types together with two templates that each put a single
 * model on their root, then passes the same registry on so that the early prototypes add theirs.
 */
#include "devtools/dev_assets.h"

#include "devtools/early_prototypes/early_scenes.h"
#include "devtools/shop_levels/shop_level.h"
#include "engine/data/content.h"
#include "engine/models/model_view.h"

namespace orsk::dev {

void RegisterDeveloperAssets(AssetTypes& types) {
    types.Add<ShopLevelDatabaseSO, IncrementInnitCastleHP, IncrementInnitGoldSO, IncrementInnitNodeCountSO>();
    types.AddTemplate("TestBarrel", [](Object& root) { AddModel(root, "barrel"); });
    types.AddTemplate("TestOrb", [](Object& root) { AddModel(root, "orb"); });
    RegisterEarlyTemplates(types);
}

} // namespace orsk::dev
