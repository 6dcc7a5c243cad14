#pragma once

#include "engine/scene/singleton.h"
#include "services/online/game_backend.h"

namespace orsk {

class Label;
class ResourceTypeSO;

/// The game's client of the back end: the login, the display name, the endless leaderboard with its daily reset, and
/// the prize for it. A request that fails is logged and has no effect.
class GameBackendManager final : public Survivor<GameBackendManager> {
public:
    using Entries = std::vector<LeaderboardEntry>;

    /// Takes the prize from the content.
    GameBackendManager();

    Ref<const ResourceTypeSO> voidchest;
    /// The menu's; gone during a level.
    Ref<Label> dailyResetText;
    bool useServerTime = true;
    bool autoRefreshOnReset = true;

    /// After the login of a player who has no display name.
    Event<> OnNameWanted;
    /// With whether the back end took the name.
    Event<bool> OnNameAnswered;
    Event<const Entries&> OnLeaderboardGet;
    Event<const Entries&> OnLeaderboardAroundPlayerGet;
    Event<> OnLeaderboardUnavailable;

    /// Logs in, and does not wait for the answer.
    Routine Innit();
    void Login();
    /// Empty before the first login.
    const std::string& LoggedInPlayerId() const { return loggedInPlayerId; }
    void SubmitName(const std::string& name);

    void SendLeaderboard(int score);
    void GetLeaderboard();
    void GetLeaderboardAroundPlayer();

    /// Pays one prize when the back end has credited more than has been paid for.
    void TryGrantVoidChestFromGL();
    void SyncServerTime(const std::function<void()>& onDone = {});
    void StartDailyResetCountdown() { Run(countdown, DailyResetCountdownLoop()); }
    /// "07h 05m"
    static std::string FormatRemaining(TimeSpan remaining);

private:
    void OnSuccess(const PlayerProfile& profile);
    void OnError(const std::string& report) const;
    void Announce(const Answer<Entries>& board, const Event<const Entries&>& shown);
    Routine CheckPrize();
    Routine DailyResetCountdownLoop();
    DateTime ServerNow() const;

    std::string loggedInPlayerId;
    TimeSpan serverTimeOffset;
    RoutineHandle countdown;
    RoutineHandle prizeCheck;
};

} // namespace orsk
