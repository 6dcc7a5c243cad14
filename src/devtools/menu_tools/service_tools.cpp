/*
 * Backs two test components: a gold counter kept as one integer preference, and an anonymous
 * sign-in. The counter's methods read the stored number afresh, so the preference is their only
 * state, and the logged total is what was really stored. The sign-in is a routine that initialises
 * the service first and logs the error if either step fails.
 */
#include "devtools/menu_tools/service_tools.h"

#include "engine/text/log.h"
#include "services/device/analytics.h"
#include "services/online/player_identity.h"
#include "services/services.h"
#include "services/storage/preferences.h"

namespace orsk::dev {
namespace {

int StoredGold() { return Services().Prefs().GetInt(TempGoldAnalytics::GoldKey); }

} // namespace

void TempGoldAnalytics::AddGold(int amount) {
    Services().Prefs().SetInt(GoldKey, SaturatingAdd(StoredGold(), amount));
    Log::Info("Alt\uFFFDn eklendi. Yeni alt\uFFFDn miktar\uFFFD: {0}", StoredGold());
}

void TempGoldAnalytics::RemoveGold(int amount) {
    // Subtracting in 64 bits keeps a negative or huge amount from overflowing. With 30 held,
    // removing 50 gives -20, which is stored as 0.
    Services().Prefs().SetInt(GoldKey, Max(Saturate(std::int64_t{StoredGold()} - amount), 0));
    Log::Info("Alt\uFFFDn azalt\uFFFDld\uFFFD. Yeni alt\uFFFDn miktar\uFFFD: {0}", StoredGold());
}

void TempGoldAnalytics::SendGoldDataToAnalytics() {
    Services().Events().Design("RESOURCES:GOLD_AMOUNT", StoredGold());
    Log::Info("Altın verisi gönderildi: {0}", StoredGold());
}

Routine TestCloudLogin::SignIn() {
    if (const Result<> started = co_await Services().SignIn().Initialize(); !started) {
        Log::Write(LogLevel::Exception, "{0}", started.Error());
        co_return;
    }
    // A session that already exists after initialising is kept, and no new sign-in is made.
    if (Services().SignIn().IsSignedIn()) {
        co_return;
    }
    if (const Result<std::string> player = co_await Services().SignIn().SignInAnonymously()) {
        Log::Info("Anonim olarak giriş yapıldı Player ID:  {0}", *player);
    } else {
        Log::Write(LogLevel::Exception, "{0}", player.Error());
    }
}

} // namespace orsk::dev
