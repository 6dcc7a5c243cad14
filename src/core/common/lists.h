#pragma once

#include <algorithm>
#include <vector>

namespace orsk {

/// Appends the item unless the list has it already.
template <class T> void AddDistinct(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) == list.end()) {
        list.push_back(item);
    }
}

} // namespace orsk
