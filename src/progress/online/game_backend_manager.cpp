/*
 * Talks to the back end for login, display name, leaderboard and prize, and keeps a clock aligned
 * with the server's. A successful login starts the prize check and, after the time sync if that is
 * enabled, the countdown loop. That loop updates the label and, when the server's date changes,
 * can fetch the board, check the prize and sync again. Answers come back later and reach the
 * screens through events.
 */
#include "progress/online/game_backend_manager.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "engine/ui/graphics.h"
#include "services/services.h"

namespace orsk {
namespace {

constexpr const char* Statistic = "OrskaldiaLeaderboard";
constexpr const char* GL_CURRENCY = "GL";
constexpr const char* GL_APPLIED_KEY = "GL_APPLIED_TOTAL";
constexpr int BoardLength = 10;

GameBackend& Backend() { return Services().Backend(); }

} // namespace

GameBackendManager::GameBackendManager() : voidchest(Assets::Get<ResourceTypeSO>("VoidChest_Common")) {}

Routine GameBackendManager::Innit() {
    Login();
    co_await NextFrame();
}

void GameBackendManager::Login() {
    Backend().Login(Services().DeviceId()).Then(*this, &GameBackendManager::OnSuccess, &GameBackendManager::OnError);
}

void GameBackendManager::OnSuccess(const PlayerProfile& profile) {
    loggedInPlayerId = profile.playerId;
    if (profile.displayName.empty()) {
        OnNameWanted();
    }
    TryGrantVoidChestFromGL();
    if (useServerTime) {
        // The loop takes its first date from ServerNow(), so it starts only after the offset has
        // been set.
        SyncServerTime([this] { StartDailyResetCountdown(); });
    } else {
        StartDailyResetCountdown();
    }
}

// Being offline is no fault of the game's, so this is a warning.
void GameBackendManager::OnError(const std::string& report) const { Log::Warning("Error: {0}", report); }

void GameBackendManager::SubmitName(const std::string& name) {
    Backend().SetDisplayName(name).Then(
        *this,
        [this] {
            Log::Info("Update display name");
            OnNameAnswered(true);
        },
        [this](const std::string& report) {
            OnError(report);
            OnNameAnswered(false);
        });
}

void GameBackendManager::SendLeaderboard(int score) {
    Backend()
        .SubmitScore(Statistic, score)
        .Then(*this, [] { Log::Info("Scc ldb sent"); }, &GameBackendManager::OnError);
}

void GameBackendManager::GetLeaderboard() {
    Announce(Backend().Leaderboard(Statistic, 0, BoardLength), OnLeaderboardGet);
}

void GameBackendManager::GetLeaderboardAroundPlayer() {
    Announce(Backend().LeaderboardAroundPlayer(Statistic, BoardLength), OnLeaderboardAroundPlayerGet);
}

// The event is captured by reference and used when the answer arrives, so it must be a member of
// this object and not a temporary. Both boards share one failure event.
void GameBackendManager::Announce(const Answer<Entries>& board, const Event<const Entries&>& shown) {
    board.Then(
        *this, [&shown](const Entries& entries) { shown(entries); },
        [this](const std::string& report) {
            OnError(report);
            OnLeaderboardUnavailable();
        });
}

// The handle keeps login and the daily reset from running two checks side by side, which could
// read the same balance twice.
void GameBackendManager::TryGrantVoidChestFromGL() {
    if (!prizeCheck) {
        Run(prizeCheck, CheckPrize());
    }
}

// Example: the balance is 3 and the back end has noted 2. One chest is paid and 3 is stored as
// unreported. If noting 3 then fails, the next check still sees 3 > 2, but 3 > 3 is false, so it
// pays nothing and only repeats the report. A larger gap also pays a single chest.
Routine GameBackendManager::CheckPrize() {
    const Result<int> balance = co_await Backend().Balance(GL_CURRENCY);
    if (!balance) {
        co_return OnError(balance.Error());
    }
    const Result<std::optional<std::string>> applied = co_await Backend().UserData(GL_APPLIED_KEY);
    if (!applied) {
        co_return OnError(applied.Error());
    }
    // A total that is absent or not a number counts as 0.
    if (*balance <= ParseInt(applied->value_or("")).value_or(0)) {
        co_return;
    }
    // Marked in the save that holds the prize, so that it is not paid again however long the back end stays untold.
    if (*balance > std::exchange(PlayerSave().unreportedPrizeBalance, *balance)) {
        ResourceManager::Instance()->Earn(voidchest, 1, "Leaderboard");
        Log::Info("[Prize] 1x voidchest verildi (GL delta > 0).");
    }
    // A prize that is not on the disk is still owed.
    if (!SaveProgress()) {
        co_return;
    }
    const Result<> noted = co_await Backend().SetUserData(GL_APPLIED_KEY, ToText(*balance));
    if (!noted) {
        co_return OnError(noted.Error());
    }
    // Cleared only after the back end has noted the balance; until then this value is what
    // prevents a second payment.
    PlayerSave().unreportedPrizeBalance = 0;
    SaveProgress();
    Log::Info("[Prize] GL_APPLIED_TOTAL güncellendi.");
}

void GameBackendManager::SyncServerTime(const std::function<void()>& onDone) {
    const auto adopt = [this, onDone](DateTime serverTime) {
        serverTimeOffset = serverTime - Clock::UtcNow();
        if (onDone) {
            onDone();
        }
    };
    // A failure takes the device's own time, which makes the offset about zero, and still calls
    // onDone, so the countdown starts offline too.
    Backend().ServerTime().Then(*this, adopt, [adopt](const std::string& report) {
        Log::Warning("[Countdown] GetTime başarısız, cihaz UTC kullanılacak. {0}", report);
        adopt(Clock::UtcNow());
    });
}

DateTime GameBackendManager::ServerNow() const { return Clock::UtcNow() + serverTimeOffset; }

Routine GameBackendManager::DailyResetCountdownLoop() {
    DateTime day = ServerNow().Date();
    while (true) {
        const DateTime now = ServerNow();
        const TimeSpan remaining = now.Date().AddDays(1) - now;
        if (dailyResetText) {
            dailyResetText->SetText(FormatRemaining(remaining));
        }
        // The exchange stands first so that the date is tracked even with the refresh turned off.
        // The first pass after midnight sees a later date and refreshes; the next compares equal
        // dates and does not.
        if (now.Date() > std::exchange(day, now.Date()) && autoRefreshOnReset) {
            GetLeaderboard();
            TryGrantVoidChestFromGL();
            if (useServerTime) {
                SyncServerTime();
            }
        }
        // In the last five seconds it looks four times a second, so the new day is noticed
        // promptly.
        co_await RealSeconds(remaining.TotalSeconds() > 5 ? 1 : 0.25);
    }
}

std::string GameBackendManager::FormatRemaining(TimeSpan remaining) {
    // Total hours, since exactly at midnight a full day remains and must read 24h. Seconds are
    // dropped.
    return Format("{0:00}h {1:00}m", TruncateToInt(remaining.TotalHours()), remaining.Minutes());
}

} // namespace orsk
