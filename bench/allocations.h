#pragma once

#include <cstdint>

namespace orsk::bench {

/// How often this thread has called `new`.
std::int64_t Allocations();

} // namespace orsk::bench
