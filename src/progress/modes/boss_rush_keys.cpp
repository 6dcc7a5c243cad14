/*
 * Grants boss-rush keys by the wall clock, with the count and the stamp it is measured from both
 * kept in the player's record. Innit settles the time spent away in one step, then a once-a-second
 * loop credits keys as they fall due. Spending a key lowers the same counter, and listeners learn
 * of the new count and countdown through the two events.
 */
#include "progress/modes/boss_rush_keys.h"

#include "core/resources/resource_type.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "core/save/purchase_scope.h"
#include "engine/data/archive.h"
#include "engine/time/clock.h"

namespace orsk {
namespace {

int& Keys() { return PlayerSave().bossRushKeyCount; }

/// The moment from which the next key is counted.
DateTime& Stamp() { return PlayerSave().bossRushKeyLastRegenUtc; }

double Elapsed() { return Stamp().IsNever() ? 0 : (Clock::UtcNow() - Stamp()).TotalSeconds(); }

} // namespace

void BossRushKeyConfigSO::Fields(Archive& a) {
    a("secondsPerKey", secondsPerKey)("maxKeys", maxKeys)("autoRegenerate", autoRegenerate);
    a("bossRushSceneName", bossRushSceneName)("consumeKeyOnStart", consumeKeyOnStart)("keyType", keyType);
}

int BossRushKeyMetaController::GetCurrentKeyCount() { return Keys(); }

// Rounded up, so a last fraction of a second still reads as 1. The clamp holds the answer within
// one period when the clock was set back and Elapsed() is negative.
int BossRushKeyMetaController::GetSecondsUntilNextKey() const {
    return Keys() >= GetMaxKeys() ? 0 : Clamp(CeilToInt(Period() - Elapsed()), 0, Period());
}

void BossRushKeyMetaController::Innit() {
    CreditTimeAway();
    OnKeyAmountChanged(Keys(), GetMaxKeys());
    regenLoop.Stop();
    if (config->autoRegenerate) {
        Run(regenLoop, Regenerate());
    }
    AnnounceCountdown();
}

void BossRushKeyMetaController::CreditTimeAway() const {
    if (Keys() >= GetMaxKeys()) {
        Stamp() = Clock::UtcNow();
    } else if (const int gained = TruncateToInt(Elapsed() / Period()); gained >= 1) {
        Keys() = Min(SaturatingAdd(Keys(), gained), GetMaxKeys());
        // Moves on by whole periods to keep the remainder: at 1800 s per key and 1900 s elapsed,
        // one key is gained and 100 s already count towards the next.
        Stamp() = Stamp().AddSeconds(double(gained) * Period());
        SaveProgress();
    }
}

Routine BossRushKeyMetaController::Regenerate() {
    while (true) {
        CreditDueKeys();
        co_await RealSeconds(1);
    }
}

void BossRushKeyMetaController::CreditDueKeys() {
    AnnounceCountdown();
    while (Keys() < GetMaxKeys() && Elapsed() >= Period()) {
        ++Keys();
        Stamp() = Stamp().AddSeconds(Period());
        SaveProgress();
        OnKeyAmountChanged(Keys(), GetMaxKeys());
        AnnounceCountdown();
    }
    // At the cap the stamp follows the clock, so the wait for the next key starts when one is spent.
    if (Keys() >= GetMaxKeys() || Stamp().IsNever()) {
        Stamp() = Clock::UtcNow();
    }
}

bool BossRushKeyMetaController::TryConsumeOneKey() {
    PurchaseScope::CheckPrice(1, "boss-rush key", "BossRushStart");
    if (Keys() <= 0) {
        return false;
    }
    --Keys();
    // An unset stamp keeps Elapsed() at 0, so no key would come due.
    if (Stamp().IsNever()) {
        Stamp() = Clock::UtcNow();
    }
    SaveProgress();
    OnKeyAmountChanged(Keys(), GetMaxKeys());
    AnnounceCountdown();
    return true;
}

void BossRushKeyMetaController::AnnounceCountdown() {
    const int remaining = GetSecondsUntilNextKey();
    // Stored before the event goes out, and announced only when the number differs.
    if (std::exchange(lastBroadcastRemaining, remaining) != remaining) {
        OnSecondsUntilNextKeyChanged(remaining);
    }
}

} // namespace orsk
