#pragma once

namespace orsk {
class AssetTypes;
} // namespace orsk

namespace orsk::dev {

/// The content of the developer scenes. It loads on every launch, so that it is always checked.
void RegisterDeveloperAssets(AssetTypes& types);

} // namespace orsk::dev
