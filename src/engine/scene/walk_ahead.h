#pragma once

#include "engine/base/ref.h"

#include <iterator>

namespace orsk {

namespace detail {

/// How many steps ahead a walk over components asks for their memory.
constexpr int WalkAheadSteps = 4;

template <class T> const void* AddressOf(T* pointer) { return pointer; }
template <class T> const void* AddressOf(const Ref<T>& reference) { return reference.Address(); }
template <class T> const T* TargetOf(T* pointer) { return pointer; }
template <class T> const T* TargetOf(const Ref<T>& reference) { return reference.Get(); }

} // namespace detail

/// Call at each step of a walk over components (or references to them) that lie far apart in memory. At step `index` it
/// prefetches the component `2 * WalkAheadSteps` entries on, and the object of the component `WalkAheadSteps` on,
/// whose own memory that earlier prefetch has brought in by now. When their turn comes both are in the cache; without
/// this a crowd's frame spends most of its time waiting for one enemy after another.
template <class List> void WalkAhead(const List& list, int index) {
    constexpr int Steps = detail::WalkAheadSteps;
    const auto count = static_cast<int>(std::size(list));
    if (index + 2 * Steps < count) {
        __builtin_prefetch(detail::AddressOf(list[index + 2 * Steps]));
    }
    if (index + Steps < count) {
        if (const auto* ahead = detail::TargetOf(list[index + Steps])) {
            __builtin_prefetch(&ahead->object);
        }
    }
}

} // namespace orsk
