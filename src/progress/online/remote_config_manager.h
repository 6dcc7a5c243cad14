#pragma once

#include "engine/base/event.h"

#include <string>

namespace orsk {

/// The values that operators can change without a release. A key reads as the caller's default until the cloud link
/// is ready and a fetch has brought it, so the game runs unchanged offline.
class RemoteConfigManager {
public:
    /// Makes the run's first fetch; later calls do nothing.
    static void Start();
    static void FetchDataAsync();

    static int GetInt(std::string_view key, int defaultValue);
    static std::string GetString(std::string_view key, std::string defaultValue);

    /// Raised after each fetch, also one that failed.
    static inline StaticEvent<> OnConfigFetched;
};

} // namespace orsk
