/*
 * Declares the hook that registers the main menu's asset types.
 */
#pragma once

namespace orsk {

class AssetTypes;

void RegisterMainMenuAssets(AssetTypes& types);

} // namespace orsk
