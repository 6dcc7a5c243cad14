#pragma once

namespace orsk {

class AssetTypes;

/// Resources, rarities, stats, definitions and reward tables, with the rules that tie them together.
void RegisterCoreAssets(AssetTypes& types);

} // namespace orsk
