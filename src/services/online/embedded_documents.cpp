/*
 * Serves the document store from a table of JSON objects and turns polling into live updates.
 * Reads and writes are jobs for the worker; fields are encoded before a job is queued and decoded
 * inside it. `Poll` asks from time to time whether the database has changed, and if so each
 * listener's query is read again in full. `Receive` compares the result with what the listener
 * knew and passes on only the difference.
 */
#include "engine/data/json.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "services/online/database_worker.h"
#include "services/online/document_store.h"
#include "services/online/embedded_services.h"

#include <algorithm>

namespace orsk {
namespace {

using Documents = std::vector<Document>;

constexpr double SecondsBetweenPolls = 0.25;

// Works on a copy, because a server timestamp is replaced by the current time as text. That is the
// time of the call, not of the job. A foreign value matches neither kind and is left out.
std::string Encode(DocumentFields fields) {
    return WriteJson([&](Archive& a) {
        a.BeginRecord();
        for (auto& [name, value] : fields) {
            if (std::holds_alternative<ServerTimestamp>(value)) {
                value = Clock::UtcNow().ToString(DateTime::Iso);
            }
            if (auto* text = std::get_if<std::string>(&value)) {
                a(name, *text);
            } else if (auto* number = std::get_if<std::int64_t>(&value)) {
                a(name, *number);
            }
        }
        a.EndRecord();
    });
}

// From text, 5, null and a list come a string, an integer, no field and a foreign value; a
// fraction or a boolean is foreign too.
DocumentFields Decode(Database& database, const std::string& json) {
    DocumentFields fields;
    for (Rows row = database.Query("SELECT key, type, value FROM json_each(?1) WHERE type != 'null'", json);
         row.Next();) {
        FieldValue& value = fields[row.Text(0)];
        if (const std::string type = row.Text(1); type == "text") {
            value = row.Text(2);
        } else if (type == "integer") {
            value = row.Integer(2);
        } else {
            value = ForeignValue();
        }
    }
    return fields;
}

Documents Find(Database& database, const DocumentQuery& query) {
    // Sorted backwards so that LIMIT keeps the end, then reversed: of 1 to 5 with `last` at 2, the
    // query gives 5, 4 and the caller gets 4, 5. Documents without the sort field compare as null
    // and come first. A LIMIT of -1 is no limit.
    Rows row = database.Query("SELECT id, fields FROM documents WHERE collection = ?1 ORDER BY "
                              "(SELECT value FROM json_each(fields) WHERE key = ?2) DESC, rowid DESC LIMIT ?3",
                              query.collection, query.orderBy, query.last > 0 ? query.last : -1);
    Documents found;
    while (row.Next()) {
        found.push_back({row.Text(0), Decode(database, row.Text(1))});
    }
    std::ranges::reverse(found);
    return found;
}

// Removed means gone from the query's result, not necessarily deleted: with the last 2 kept, [4,
// 5] becoming [5, 6] gives removed 4 and added 6. A mere change of order is not reported.
std::vector<DocumentChange> Compare(const Documents& before, const Documents& after) {
    std::vector<DocumentChange> changes;
    for (const Document& old : before) {
        if (std::ranges::find(after, old.id, &Document::id) == after.end()) {
            changes.push_back({ChangeKind::Removed, old});
        }
    }
    for (const Document& document : after) {
        if (const auto old = std::ranges::find(before, document.id, &Document::id); old == before.end()) {
            changes.push_back({ChangeKind::Added, document});
        } else if (*old != document) {
            changes.push_back({ChangeKind::Modified, document});
        }
    }
    return changes;
}

/// A live query, and what its owner has been told so far.
struct Listener final : Referable {
    Ref<const Referable> owner;
    DocumentQuery query;
    DocumentStore::ChangeHandler onChanges;
    DocumentStore::FailureHandler onFailure;
    Documents known;
    bool failing = false;

    void Receive(const Documents& found) {
        failing = false;
        const std::vector<DocumentChange> changes = Compare(std::exchange(known, found), found);
        if (owner && !changes.empty()) {
            onChanges(changes);
        }
    }

    void Fail(const std::string& reason) {
        // The flag is set even when there is nobody to tell, and only a successful read clears it,
        // so one outage is told once.
        if (!std::exchange(failing, true) && owner && onFailure) {
            onFailure(reason);
        }
    }
};

class SqliteDocuments final : public DocumentStore, public Referable {
public:
    explicit SqliteDocuments(DatabaseWorker& databaseWorker) : worker(databaseWorker) {
        worker.OnStep.Add(*this, &SqliteDocuments::Poll);
    }

    bool IsAvailable() const override { return true; }

    Answer<> Set(const std::string& collection, const std::string& id, const DocumentFields& fields) override {
        return worker.Ask<Done>([=, json = Encode(fields)](Database& database) {
            // Updating in place keeps the rowid, and with it the document's place by age; REPLACE
            // would make it the newest.
            database.Execute("INSERT INTO documents VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET fields = ?3",
                             collection, id, json);
            return Done();
        });
    }

    Answer<std::string> Add(const std::string& collection, const DocumentFields& fields) override {
        return worker.Ask<std::string>([=, json = Encode(fields)](Database& database) {
            std::string id;
            // Stepping to the end lets the statement finish within `Next`, which throws if the
            // commit fails; finalizing early would lose that error.
            for (Rows row = database.Query("INSERT INTO documents (collection, fields) VALUES (?1, ?2) RETURNING id",
                                           collection, json);
                 row.Next();) {
                id = row.Text(0);
            }
            return id;
        });
    }

    Answer<std::optional<Document>> Get(const std::string& collection, const std::string& id) override {
        return worker.Ask<std::optional<Document>>([=](Database& database) {
            Rows row = database.Query("SELECT fields FROM documents WHERE collection = ?1 AND id = ?2", collection, id);
            return row.Next() ? std::optional(Document{id, Decode(database, row.Text(0))}) : std::nullopt;
        });
    }

    Answer<Documents> Read(const DocumentQuery& query) override {
        return worker.Ask<Documents>([=](Database& database) { return Find(database, query); });
    }

    void Listen(const Referable& owner, DocumentQuery query, ChangeHandler onChanges,
                FailureHandler onFailure) override {
        Listener& listener = listeners.emplace_back();
        listener.owner = owner;
        listener.query = std::move(query);
        listener.onChanges = std::move(onChanges);
        listener.onFailure = std::move(onFailure);
        Refresh(listener);
    }

    /// The listener may be the one that is calling, so it is only disowned here.
    void StopListening(const Referable& owner) override {
        for (Listener& listener : listeners) {
            if (listener.owner.Get() == &owner) {
                listener.owner = nullptr;
            }
        }
    }

private:
    void Refresh(Listener& listener) { Read(listener.query).Then(listener, &Listener::Receive, &Listener::Fail); }

    void Poll() {
        // Disowned listeners are dropped here, after the frame's answers, when none of them is in
        // the middle of a call.
        listeners.remove_if([](const Listener& listener) { return !listener.owner; });
        if (listeners.empty() || polling || Time::PreciseRealNow() < nextPoll) {
            return;
        }
        // One question at a time, so a slow database does not gather a backlog of polls.
        polling = true;
        nextPoll = Time::PreciseRealNow() + SecondsBetweenPolls;
        worker.Ask<bool>([](Database& database) { return database.TakeChanged(); })
            .Then(*this, &SqliteDocuments::OnPolled, &SqliteDocuments::OnPollFailed);
    }

    void OnPolled(bool changed) {
        polling = false;
        // The answer covers the whole database, so each listener reads again. After a failure the
        // worker reopens the file, and a new connection reports a change at its first poll, which
        // gets the listeners going again.
        if (changed) {
            std::ranges::for_each(listeners, [this](Listener& listener) { Refresh(listener); });
        }
    }

    void OnPollFailed(const std::string& reason) {
        polling = false;
        std::ranges::for_each(listeners, [&](Listener& listener) { listener.Fail(reason); });
    }

    DatabaseWorker& worker;
    // A list, because waiting answers refer to its listeners and a failure handler may call
    // `Listen` during the loop over them; adding to a list moves nothing.
    std::list<Listener> listeners;
    double nextPoll = 0;
    bool polling = false;
};

} // namespace

std::shared_ptr<DocumentStore> EmbeddedDocuments(DatabaseWorker& worker) {
    return std::make_shared<SqliteDocuments>(worker);
}

} // namespace orsk
