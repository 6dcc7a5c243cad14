#pragma once

#include "engine/scene/singleton.h"
#include "engine/time/date_time.h"

namespace orsk {

class DailyRewardsPanel;
class Label;

/// The rules of the seven-day login reward. The days are claimed in order, one on each calendar day of a clock at
/// UTC+3, and a missed day costs nothing. The panel pays; this only records.
class BetterDailyReward final : public Singleton<BetterDailyReward> {
public:
    static constexpr int CYCLE_LENGTH = 7;

    Ref<Label> remainingTimeText;
    Ref<DailyRewardsPanel> dailyRewardsPanel;

    /// Starts a new player's first cycle, and then the panel.
    void Innit();

    bool HasClaimedToday() const;
    bool IsRewardReady() const { return !HasClaimedToday(); }
    /// Records today's claim of the next day, saves and closes the panel.
    void ClaimReward();

    // Days count from 0.
    int GetNextUnclaimedDay() const;
    bool IsDayClaimed(int dayIndex) const;
    int GetClaimMask() const;
    /// The day that a player who had missed none would be on.
    int GetActiveDayIndex() const;
    bool IsFullCycleClaimed() const;
    void MarkClaimed(int dayIndex);
    /// Does not save.
    void StartNewCycle();

    static DateTime GetRealNowTR();
    /// The clock that the rules go by: the real one, moved by the developer's offset.
    DateTime GetSimulatedNowTR() const { return GetRealNowTR() + debugOffset; }

    // ---- For developers
    void DebugAdd1Minute() { AddDebugOffset(TimeSpan::FromMinutes(1)); }
    void DebugAdd1Hour() { AddDebugOffset(TimeSpan::FromHours(1)); }
    void DebugAdd8Hours() { AddDebugOffset(TimeSpan::FromHours(8)); }
    void DebugAdd1Day() { AddDebugOffset(TimeSpan::FromDays(1)); }
    void AddDebugOffset(TimeSpan delta);
    void DebugFullReset();
    void DebugClaimReward();
    void DebugClaimMask() const;

private:
    void Created() override;
    void Update() override { RefreshUI(); }

    DateTime Today() const { return GetSimulatedNowTR().Date(); }
    TimeSpan TimeToNextDay() const { return Today().AddDays(1) - GetSimulatedNowTR(); }
    void StartAfresh();
    void RefreshUI();
    void NotifyPanels();
    void ScheduleNextDailyRewardNotification() const;

    TimeSpan debugOffset;
};

} // namespace orsk
