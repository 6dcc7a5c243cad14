#pragma once

#include "engine/scene/singleton.h"
#include "engine/time/clock.h"

namespace orsk {

class Label;

/// The refresh clock: it announces each award hour that passes while the game runs, for the shops to restock.
class GlobalTimerManager final : public Survivor<GlobalTimerManager> {
public:
    /// Optional. Each menu hands over its own.
    Ref<Label> countdownText;
    /// How far the award clock is ahead of UTC.
    int istanbulUtcOffsetHours = 3;
    /// Hours of the award clock; at least one.
    std::vector<int> awardHours{0, 6, 12, 18};

    static inline StaticEvent<> OnAwardReady;

    static DateTime NowUtc() { return Clock::UtcNow(); }
    /// Starts the clock. Every load of the menu may call it.
    void Innit();
    /// An award hour that is this very instant counts as passed.
    DateTime GetNextAwardTimeUTC() const;

private:
    void Update() override;
    void ShowCountdown() const;

    /// In UTC; never, until the clock is started.
    DateTime nextAwardTime;
    RoutineHandle countdown;
};

} // namespace orsk
