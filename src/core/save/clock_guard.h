#pragma once

#include "engine/time/date_time.h"

namespace orsk {

struct PlayerSaveData;

/// Keeps the record's timers running on a clock that has been set back, as after correcting a wrong year: each goes
/// back with the clock, and so keeps the time that it had left. Up to a day is simply waited out.
void FollowClock(PlayerSaveData& data, DateTime now);

} // namespace orsk
