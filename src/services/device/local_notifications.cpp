/*
 * Keeps reminders as a table in a JSON file, which is read once at construction and written out
 * whole after a change. Lookups are answered from memory, and nothing here fires a notification
 * when its time comes.
 */
#include "services/device/local_notifications.h"

#include "engine/time/clock.h"
#include "services/storage/json_file.h"

namespace orsk {
namespace {

class NotificationFile final : public LocalNotifications {
public:
    explicit NotificationFile(std::string file)
        : path(std::move(file)), scheduled(ReadJsonFile<Table>(path).value_or(Table())) {}

    Result<NotificationPermission> RequestPermission() override { return NotificationPermission::Authorized; }

    Result<> Schedule(const std::string& id, std::string title, std::string body, double delaySeconds) override {
        // The delay becomes a fixed UTC time, so 60 seconds asked for at 12:00:00 are kept as
        // 12:01:00 and mean the same in a later run.
        scheduled[id] = {std::move(title), std::move(body), Clock::UtcNow().AddSeconds(delaySeconds)};
        return WriteAtomically(path, ToJson(scheduled, JsonStyle::Indented));
    }

    void Cancel(std::string_view id) override {
        if (scheduled.Remove(id)) {
            WriteJsonFile(path, scheduled);
        }
    }

    std::optional<LocalNotification> Find(std::string_view id) const override {
        const LocalNotification* found = scheduled.Find(id);
        return found ? std::optional(*found) : std::nullopt;
    }

private:
    using Table = OrderedMap<std::string, LocalNotification>;

    // Declared before `scheduled`, whose initializer reads the file through it.
    std::string path;
    Table scheduled;
};

} // namespace

void LocalNotification::Fields(Archive& a) { a("title", title)("body", body)("dueUtc", dueUtc); }

std::shared_ptr<LocalNotifications> NotificationsInFile(std::string path) {
    return std::make_shared<NotificationFile>(std::move(path));
}

} // namespace orsk
