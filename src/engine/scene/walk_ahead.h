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

/// In a walk over components (or references to them) that lie far apart in memory, asks at step `index` for the one
/// twice the distance on and, by then at hand, for the object of the one at the distance. When their turn comes, both
/// are there: a crowd's frame otherwise spends most of its time waiting for one enemy after another.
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
