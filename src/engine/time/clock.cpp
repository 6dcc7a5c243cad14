/*
 * Tells the time and converts between UTC and local time, using two optional settings that replace
 * the machine's clock and zone. A set clock is stored as the moment of launch, and each reading
 * adds the real time since then.
 */
#include "engine/time/clock.h"

#include "engine/base/per_run.h"
#include "engine/time/time.h"

#include <chrono>
#include <ctime>

namespace orsk {
namespace {

struct Setting {
    std::optional<DateTime> launchedAt;
    std::optional<TimeSpan> zone;
};
Static<Setting> setting;

TimeSpan SinceLaunch() { return TimeSpan::FromSeconds(Time::PreciseRealNow()); }

TimeSpan ZoneAt(DateTime utc) {
    if (setting->zone) {
        return *setting->zone;
    }
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

} // namespace

DateTime Clock::UtcNow() {
    if (setting->launchedAt) {
        return *setting->launchedAt + SinceLaunch();
    }
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(now.count());
}

DateTime Clock::ToLocal(DateTime utc) { return utc.IsNever() ? utc : utc + ZoneAt(utc); }

// The offset is looked up by UTC, so a first lookup with the local time gives a near guess and the
// second uses that guess.
DateTime Clock::ToUtc(DateTime local) { return local.IsNever() ? local : local - ZoneAt(local - ZoneAt(local)); }

// Set to 12:00:00 at 100 seconds after launch, this stores 11:58:20.
void Clock::Set(DateTime utc) { setting->launchedAt = utc - SinceLaunch(); }

void Clock::SetZone(TimeSpan offset) { setting->zone = offset; }

} // namespace orsk
