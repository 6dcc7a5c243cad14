/*
 * Holds the next award time in UTC, fires an event once the clock reaches it, and shows the time
 * left on an optional label. The event waits for the save to be initialized.
 */
#include "core/time/global_timer_manager.h"

#include "core/save/meta_save_manager.h"
#include "engine/ui/graphics.h"

namespace orsk {

void GlobalTimerManager::Innit() {
    // `GetNextAwardTimeUTC` returns the first hour later than now, which is the nearest only in a
    // sorted list.
    std::ranges::sort(awardHours);
    // A later call leaves the time alone, so that an hour which has just passed is still announced.
    if (!countdown) {
        nextAwardTime = GetNextAwardTimeUTC();
        countdown = Every(1, [this] { ShowCountdown(); }, 1);
    }
    ShowCountdown();
}

DateTime GlobalTimerManager::GetNextAwardTimeUTC() const {
    const DateTime now = NowUtc();
    // Midnight of the award clock, in UTC. With an offset of 3, 22:30 UTC is already 01:30 of the
    // next day there, so the day began at 21:00 UTC and hour 6 falls at 03:00 UTC.
    const DateTime dayStart = now.AddHours(istanbulUtcOffsetHours).Date().AddHours(-istanbulUtcOffsetHours);
    for (const int hour : awardHours) {
        if (const DateTime award = dayStart.AddHours(hour); award > now) {
            return award;
        }
    }
    return dayStart.AddDays(1).AddHours(awardHours.front());
}

void GlobalTimerManager::Update() {
    // A clock that was set back brings an earlier hour first.
    nextAwardTime = Min(nextAwardTime, GetNextAwardTimeUTC());
    const MetaSaveManager* saves = MetaSaveManager::Instance();
    if (nextAwardTime.IsNever() || !saves || !saves->gameInitialized || NowUtc() < nextAwardTime) {
        return;
    }
    Log::Info("Reward time : {0}", nextAwardTime.AddHours(istanbulUtcOffsetHours).ToString("HH:mm"));
    // Jumps straight to the next future hour, so several missed hours give one announcement.
    nextAwardTime = GetNextAwardTimeUTC();
    OnAwardReady();
    ShowCountdown();
}

void GlobalTimerManager::ShowCountdown() const {
    if (!countdownText) {
        return;
    }
    if (const TimeSpan left = nextAwardTime - NowUtc(); left > TimeSpan()) {
        countdownText->SetText("Next reward in :  {0:D2}:{1:D2}:{2:D2}", TruncateToInt(left.TotalHours()),
                               left.Minutes(), left.Seconds());
    } else {
        countdownText->SetText("Reward is ready!");
    }
}

} // namespace orsk
