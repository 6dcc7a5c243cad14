/*
 * Serves remote values, and the update and review dialogs that depend on them, from one table in
 * the services database. Each read goes through the database worker and brings the whole table as
 * a map. The values object holds that map back until it is activated, while the update check reads
 * the table for itself and keeps the link for the prompt that follows. Review requests take their
 * link from the values object instead.
 */
#include "engine/base/ordered_map.h"
#include "engine/text/strings.h"
#include "services/device/app_store.h"
#include "services/device/links.h"
#include "services/online/database_worker.h"
#include "services/online/embedded_services.h"
#include "services/online/remote_values.h"

namespace orsk {
namespace {

using Values = OrderedMap<std::string, std::string>;

Answer<Values> AskForValues(DatabaseWorker& worker) {
    return worker.Ask<Values>([](Database& database) {
        Values values;
        for (Rows row = database.Query("SELECT key, value FROM remote_values"); row.Next();) {
            // Should a key come twice, the later row wins.
            values[row.Text(0)] = row.Text(1);
        }
        return values;
    });
}

class SqliteRemoteValues final : public RemoteValues, public Referable {
public:
    explicit SqliteRemoteValues(DatabaseWorker& databaseWorker) : worker(databaseWorker) {}

    bool IsAvailable() const override { return true; }

    Answer<> Fetch() override {
        return AskForValues(worker).Map(*this, [this](const Values& values) {
            // Replaces the whole map, so a key deleted from the table is gone after the next
            // Activate; until then Text still answers from the old values.
            fetched = values;
            return Done();
        });
    }

    // Copies rather than moves, so activating twice without a new fetch changes nothing.
    void Activate() override { active = fetched; }

    std::optional<std::string> Text(std::string_view key) const override {
        const std::string* value = active.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }

private:
    DatabaseWorker& worker;
    Values fetched;
    Values active;
};

class RemoteValueStore final : public AppStore, public Referable {
public:
    RemoteValueStore(DatabaseWorker& databaseWorker, const RemoteValues& values)
        : worker(databaseWorker), remote(values) {}

    /// The check runs before the game has activated its remote values, so it reads them afresh.
    Answer<UpdateStatus> CheckForUpdate() override {
        return AskForValues(worker).Map(*this, [this](const Values& values) {
            // Kept before the version is looked at, so the prompt has its link even when the
            // status turns out Unknown.
            updateLink = values.ValueOr("update_url");
            const auto latest = ParseVersion(values.ValueOr("latest_version", "0"));
            if (!latest) {
                return UpdateStatus::Unknown;
            }
            return latest > ParseVersion(InstalledVersion()) ? UpdateStatus::Available : UpdateStatus::NotAvailable;
        });
    }

    /// With nowhere to get the update from, forcing it would only lock the player out.
    void ShowUpdatePrompt(const UpdatePrompt& prompt) override {
        // Uses the link of the last finished check, so CheckForUpdate has to be answered first. A
        // forced prompt loses its "Later" only if that link is a web address.
        OnDialog({.title = prompt.title,
                  .message = prompt.message,
                  .acceptLabel = "Update",
                  .declineLabel = prompt.forced && Links::IsWebAddress(updateLink) ? "" : "Later",
                  .link = updateLink});
    }

    bool IsReviewEnabled() const override { return Links::IsWebAddress(ReviewLink()); }

    Result<> RequestReview() override {
        if (!IsReviewEnabled()) {
            return Failure{"the remote value review_url is not a web address"};
        }
        OnDialog({.title = "Enjoying Orskaldia?",
                  .message = "A few words from you help other defenders find their way here.",
                  .acceptLabel = "Rate it",
                  .declineLabel = "No, thanks",
                  .link = ReviewLink()});
        return Done();
    }

private:
    std::string ReviewLink() const { return remote.Text("review_url").value_or(""); }

    // Both references are borrowed: the worker and the remote values must outlive the store.
    DatabaseWorker& worker;
    const RemoteValues& remote;
    std::string updateLink;
};

} // namespace

std::string_view AppStore::InstalledVersion() { return ORSKALDIA_VERSION; }

std::shared_ptr<RemoteValues> EmbeddedRemoteValues(DatabaseWorker& worker) {
    return std::make_shared<SqliteRemoteValues>(worker);
}

std::shared_ptr<AppStore> EmbeddedAppStore(DatabaseWorker& worker, const RemoteValues& remote) {
    return std::make_shared<RemoteValueStore>(worker, remote);
}

} // namespace orsk
