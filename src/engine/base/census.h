#pragma once

#include <cstddef>

/// How much is alive in the whole process, for finding what piles up.
namespace orsk::Census {

/// Objects, components, assets, and all else that a `Ref` can name.
std::size_t Referables();
/// The subscriptions of all events whose owners are alive.
std::size_t Handlers();

} // namespace orsk::Census
