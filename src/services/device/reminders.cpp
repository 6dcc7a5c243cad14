/*
 * Turns a reminder into calls on the game's local notifications, asking for permission on each
 * scheduling and logging failures under the sender's name.
 */
#include "services/device/reminders.h"

#include "engine/text/log.h"
#include "services/device/local_notifications.h"
#include "services/services.h"

namespace orsk {

void Reminder::Schedule(double delaySeconds) const {
    LocalNotifications& notifications = Services().Notifications();
    const Result<NotificationPermission> permission = notifications.RequestPermission();
    if (!permission) {
        Log::Warning("[{0}] Permission error: {1}", sender, permission.Error());
    }
    // Without a grant the pending one is removed too, so a reminder from an earlier permission
    // does not linger.
    if (!permission || !IsGranted(*permission)) {
        Cancel();
    } else if (const Result<> scheduled = notifications.Schedule(id, title, body, delaySeconds); !scheduled) {
        Log::Warning("[{0}] Not scheduled: {1}", sender, scheduled.Error());
    }
}

void Reminder::Cancel() const { Services().Notifications().Cancel(id); }

} // namespace orsk
