#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace orsk {
class Label;
} // namespace orsk

namespace orsk::dev {

/// Counts whole seconds of game time up to a limit.
class Timer final : public Component {
public:
    /// Optional.
    Ref<Label> timerText;

    Event<> OnTimerStarted;
    /// With the seconds counted.
    Event<int> OnTimerTick;
    Event<> OnTimerStopped;
    Event<> OnTimerReset;

    /// From 0, even while it is counting.
    void StartTimer();
    void StopTimer();
    void ResetTimer();
    int GetElapsedTime() const { return elapsed; }
    void SetMaxTime(int seconds) { maxTime = seconds; }

private:
    Routine Tick();

    int maxTime = 10;
    int elapsed = 0;
    RoutineHandle counting;
};

} // namespace orsk::dev
