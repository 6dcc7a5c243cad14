#pragma once

#include "engine/time/date_time.h"
#include "services/result.h"

#include <memory>

namespace orsk {

class Archive;

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };

constexpr bool IsGranted(NotificationPermission permission) { return permission >= NotificationPermission::Authorized; }

/// A reminder that waits for its time, as the file keeps it.
struct LocalNotification {
    std::string title;
    std::string body;
    DateTime dueUtc;

    void Fields(Archive& a);
};

/// Reminders for a player who has left the game. These calls answer at once, because the game makes them as it
/// quits, when no frame is left for an answer to arrive in.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// For alerts, badges and sounds.
    virtual Result<NotificationPermission> RequestPermission() = 0;
    /// Fires once. It replaces a notification with the same identifier.
    virtual Result<> Schedule(const std::string& id, std::string title, std::string body, double delaySeconds) = 0;
    virtual void Cancel(std::string_view id) = 0;
    virtual std::optional<LocalNotification> Find(std::string_view id) const = 0;
};

/// Notifications that are kept in a file, with their due times, from one run to the next.
std::shared_ptr<LocalNotifications> NotificationsInFile(std::string path);

} // namespace orsk
