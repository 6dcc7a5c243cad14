/*
 * Keeps the run's assets in the order they were added, with an index by name in which several may
 * share one.
 */
#include "engine/data/asset.h"

#include <map>

namespace orsk {
namespace {

struct Library {
    std::vector<std::unique_ptr<Asset>> assets;
    std::multimap<std::string_view, Asset*> byName;
};

} // namespace

Asset& Assets::Add(std::string name, std::unique_ptr<Asset> asset) {
    Library& library = PerRun<Library>();
    asset->assetName = std::move(name);
    // The key is a view into the asset's own string, so the name is set first and must not change
    // afterwards.
    library.byName.emplace(asset->assetName, asset.get());
    return *library.assets.emplace_back(std::move(asset));
}

Snapshot<Asset> Assets::Named(std::string_view name) {
    Snapshot<Asset> named;
    for (auto [entry, end] = PerRun<Library>().byName.equal_range(name); entry != end; ++entry) {
        named.Add(*entry->second);
    }
    return named;
}

const std::vector<std::unique_ptr<Asset>>& Assets::List() { return PerRun<Library>().assets; }

} // namespace orsk
