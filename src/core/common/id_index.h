#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace orsk {

/// Finds the assets of a list by id. Of two with one id, the first counts.
template <class T> class IdIndex {
public:
    template <class IdOf> void Build(const std::vector<Ref<T>>& assets, IdOf idOf) {
        byId.Clear();
        for (const Ref<T>& asset : assets) {
            if (asset && !byId.Contains(idOf(*asset))) {
                byId[idOf(*asset)] = asset;
            }
        }
        built = true;
    }

    bool IsBuilt() const { return built; }
    T* Find(std::string_view id) const { return byId.ValueOr(id); }

private:
    OrderedMap<std::string, Ref<T>> byId;
    bool built = false;
};

} // namespace orsk
