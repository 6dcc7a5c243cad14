#pragma once

namespace orsk {

class AssetTypes;

/// Makes the modal screen on which the game's own advert plays, with its progress and its way out.
void BuildHouseAdvertScreen();
void RegisterAdvertAssets(AssetTypes& types);

} // namespace orsk
