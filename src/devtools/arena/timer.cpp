/*
 * Runs one counting routine at a time and reports its progress through events.
 */
#include "devtools/arena/timer.h"

#include "engine/text/log.h"
#include "engine/ui/graphics.h"

namespace orsk::dev {

void Timer::StartTimer() {
    Log::Info("Timer start");
    // Ends a running count first, so listeners hear a stop before the new start.
    StopTimer();
    elapsed = 0;
    Run(counting, Tick());
    OnTimerStarted();
}

void Timer::StopTimer() {
    if (counting) {
        counting.Stop();
        OnTimerStopped();
    }
}

void Timer::ResetTimer() {
    StopTimer();
    elapsed = 0;
    OnTimerReset();
}

Routine Timer::Tick() {
    while (elapsed < maxTime) {
        if (timerText) {
            // Set before the wait: with a limit of 10 the label shows 0 to 9, and only OnTimerTick
            // reports 10.
            timerText->SetText(ToText(elapsed));
        } else {
            Log::Info("Timer text is null");
        }
        co_await Seconds(1);
        OnTimerTick(++elapsed);
    }
    StopTimer();
}

} // namespace orsk::dev
