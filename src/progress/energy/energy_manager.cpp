/*
 * Refills energy as time passes and keeps a reminder for when it is full. The save holds the
 * moment from which the next refill is counted: `Innit` catches up from there, and `Update` calls
 * for a refill once a whole interval has gone by. A refill and a spending both change the wallet
 * first, then renew the reminder from the new amount, then save.
 */
#include "progress/energy/energy_manager.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/text/log.h"
#include "engine/time/clock.h"
#include "progress/analytics/analytics_manager.h"
#include "services/device/local_notifications.h"
#include "services/services.h"

namespace orsk {
namespace {

// Shared by scheduling and cancelling, so that a cancel reaches the reminder that was scheduled.
constexpr const char* NotificationId = "energy_full_notif";

bool MayNotify() {
    const Result<NotificationPermission> permission = Services().Notifications().RequestPermission();
    // A request that fails counts as a refusal.
    return permission && IsGranted(*permission);
}

Result<> ScheduleReminder(double seconds) {
    return Services().Notifications().Schedule(NotificationId, "Energy Full!", "Are you ready to return?",
                                               std::trunc(seconds));
}

} // namespace

void EnergySettings::Fields(Archive& a) {
    a("maxEnergy", maxEnergy)("regenAmount", regenAmount)("regenIntervalMinutes", regenIntervalMinutes);
}

void EnergySettings::Check(Problems& problems) const {
    // The interval is a divisor in `RegenerateEnergy`, so it can never be 0.
    problems.Require(maxEnergy > 0 && regenAmount > 0 && regenIntervalMinutes > 0, "its numbers must be above 0");
}

MetaEnergyManager::MetaEnergyManager()
    : energyType(Assets::Get<ResourceTypeSO>(ResourceIds::Energy)),
      settings(Assets::Get<EnergySettings>("EnergyRefill")) {}

int MetaEnergyManager::Held() const { return ResourceManager::Instance()->GetResourceAmount(energyType); }

Routine MetaEnergyManager::Innit() {
    PlayerSaveData& save = PlayerSave();
    // A record without a refill time counts from the last login; left as it is, `RegenerateEnergy`
    // would start the clock now and give nothing.
    if (save.energyLastRegenUtc.IsNever()) {
        save.energyLastRegenUtc = save.lastLoginTime;
    }
    RegenerateEnergy();
    co_await NextFrame();
}

void MetaEnergyManager::Update() {
    const MetaSaveManager* saves = MetaSaveManager::Instance();
    // The player's record is read below, so nothing runs until the game is initialized.
    if (!saves || !saves->gameInitialized) {
        return;
    }
    DateTime& clock = PlayerSave().energyLastRegenUtc;
    if ((Clock::UtcNow() - clock).TotalMinutes() >= settings->regenIntervalMinutes) {
        RegenerateEnergy();
        clock = Clock::UtcNow();
        SaveProgress();
    }
}

void MetaEnergyManager::RegenerateEnergy() {
    const DateTime now = Clock::UtcNow();
    DateTime& clock = PlayerSave().energyLastRegenUtc;
    // With no starting moment there is no time to pay for, so this call only starts the clock.
    if (clock.IsNever()) {
        clock = now;
        return;
    }
    if (Held() < settings->maxEnergy) {
        const int minutes = TruncateToInt((now - clock).TotalMinutes());
        // Leaves the clock alone, so the minutes so far still count towards the next refill.
        if (minutes < settings->regenIntervalMinutes) {
            return;
        }
        // Whole intervals are paid and the rest is kept by setting the clock back. After 17
        // minutes with an interval of 5 and an amount of 1, the gain is 3 and the clock stands at
        // 2 minutes ago.
        clock = now.AddMinutes(-(minutes % settings->regenIntervalMinutes));
        const int gained = SaturatingMultiply(minutes / settings->regenIntervalMinutes, settings->regenAmount);
        // Capped at the maximum, so 28 held and 3 gained make 30 of 30. The saturating steps keep
        // a very long absence from overflowing.
        ResourceManager::Instance()->Set(energyType, Min(SaturatingAdd(Held(), gained), settings->maxEnergy));
    } else {
        // At or above the maximum the clock moves along, so that a long time spent full is not
        // paid out after the next spending.
        clock = now;
    }
    ScheduleEnergyFullNotificationIfNeeded();
    SaveProgress();
}

bool MetaEnergyManager::SpendEnergy(int amount) {
    if (Held() < amount) {
        return false;
    }
    ResourceManager::Instance()->Spend(energyType, amount, "SpendingEnergy");
    ScheduleEnergyFullNotificationIfNeeded();
    SaveProgress();
    // Reads the wallet again, so this sees what is left after the spending.
    if (Held() < 1) {
        AnalyticsManager::Design("CORE:ENERGYEMPTY");
    }
    return true;
}

void MetaEnergyManager::ScheduleEnergyFullNotificationIfNeeded() const {
    // A full amount needs no reminder, so a pending one is withdrawn. Permission is asked for only
    // when there is something to schedule.
    if (Held() >= settings->maxEnergy) {
        EnergyNotificationManager::CancelEnergyNotification();
    } else if (MayNotify()) {
        // The refill does not depend on its reminder.
        std::ignore = ScheduleReminder(60.0 * settings->regenIntervalMinutes * (settings->maxEnergy - Held()));
    }
}

// Unlike the manager's own scheduling, this logs a refused permission and a failed schedule.
void EnergyNotificationManager::ScheduleEnergyFullNotification(double secondsUntilFull) {
    if (!MayNotify()) {
        Log::Warning("Notification permission not granted.");
    } else if (const Result<> scheduled = ScheduleReminder(secondsUntilFull); !scheduled) {
        Log::Error("Schedule failed: {0}", scheduled.Error());
    }
}

void EnergyNotificationManager::CancelEnergyNotification() { Services().Notifications().Cancel(NotificationId); }

void RegisterEnergyAssets(AssetTypes& types) {
    types.Add<EnergySettings>();
    // The manager's constructor fetches the asset by this name.
    types.Require<EnergySettings>("EnergyRefill");
}

} // namespace orsk
