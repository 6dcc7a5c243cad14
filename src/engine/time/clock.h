#pragma once

#include "engine/time/date_time.h"

namespace orsk {

/// The one wall clock and time zone. They are the machine's until they are set; a set clock moves with the frames.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow() { return ToLocal(UtcNow()); }
    /// "Never" stays "never" in both directions.
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    static void Set(DateTime utc);
    static void Move(TimeSpan by) { Set(UtcNow() + by); }
    /// How far local time is ahead of UTC.
    static void SetZone(TimeSpan offset);
};

} // namespace orsk
