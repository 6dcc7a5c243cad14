/*
 * Saves the local time when the player leaves, and at the next start turns the time since then
 * into a text and a reward. Started must run before GemEarnViaTime, which pays out the span
 * measured there.
 */
#include "devtools/legacy_currency/offline_progress.h"

#include "devtools/legacy_currency/currency_counters.h"
#include "engine/application.h"
#include "engine/time/clock.h"
#include "engine/ui/graphics.h"
#include "progress/online/game_backend_manager.h"

namespace orsk::dev {

void OfflineProgress::Created() {
    App().OnPause.Add(*this, [](bool paused) {
        Log::Info("b");
        if (paused) {
            SaveLastLoginTime();
        }
    });
    App().OnFocus.Add(*this, [](bool focused) {
        Log::Info("c");
        if (!focused) {
            SaveLastLoginTime();
        }
    });
}

void OfflineProgress::Started() {
    // Text that is no date gives no value: the button is hidden, the text is "Welcome" and away
    // keeps its default.
    const std::optional<DateTime> lastLogin = DateTime::Parse(OfflineSaveManager::LoadData().lastLogin);
    buton->SetActive(lastLogin.has_value());
    if (lastLogin) {
        // A span of 1 day, 2 hours, 3 minutes and 4 seconds counts as 93784 seconds in goldText.
        away = Clock::LocalNow() - *lastLogin;
        timeText->SetText("{0} Days {1} Hours {2} Minutes {3} Seconds Ago", away.Days(), away.Hours(), away.Minutes(),
                          away.Seconds());
    } else {
        timeText->SetText("Welcome");
    }
    goldText->SetText("{0} Gold", TruncateToInt(away.TotalSeconds()));
}

void OfflineProgress::SaveLastLoginTime() { OfflineSaveManager::SaveData({Clock::LocalNow().ToString()}); }

void OfflineProgress::GemEarnViaTime() const {
    DiamondManager::Instance()->EarnDiamond(TruncateToInt(away.TotalSeconds()));
    GameBackendManager::Ensure().SendLeaderboard(DiamondManager::Instance()->GetDiamondCount());
}

} // namespace orsk::dev
