#pragma once

namespace orsk {

class AssetTypes;

/// The units of the heroes and their corners of the interface.
void RegisterHeroUnitAssets(AssetTypes& types);

} // namespace orsk
