/*
 * Fetches the remote values once per run and serves them by key, with the caller's default as
 * fallback. Reads depend on the cloud link being ready, not on the fetch having finished, so
 * listeners should read again after OnConfigFetched.
 */
#include "progress/online/remote_config_manager.h"

#include "engine/text/log.h"
#include "progress/online/cloud_services_manager.h"
#include "services/online/remote_values.h"
#include "services/services.h"

namespace orsk {
namespace {
Static<bool> started;
}

void RemoteConfigManager::Start() {
    // The flag is set before availability is checked, so later calls do nothing even if the first
    // found no service.
    if (std::exchange(*started, true)) {
        return;
    }
    if (Services().Remote().IsAvailable()) {
        FetchDataAsync();
    } else {
        Log::Warning("[RemoteConfigManager] The dependencies are unavailable; using the defaults.");
    }
}

void RemoteConfigManager::FetchDataAsync() {
    const auto activate = [] {
        Services().Remote().Activate();
        OnConfigFetched();
    };
    // Success and failure share one handler, so whoever waits for OnConfigFetched is also released
    // when the fetch fails.
    Services().Remote().Fetch().Then(Services(), activate, activate);
}

int RemoteConfigManager::GetInt(std::string_view key, int defaultValue) {
    return CloudServicesManager::IsReady() ? static_cast<int>(Services().Remote().Integer(key).value_or(defaultValue))
                                           : defaultValue;
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string defaultValue) {
    return CloudServicesManager::IsReady() ? Services().Remote().Text(key).value_or(defaultValue) : defaultValue;
}

} // namespace orsk
