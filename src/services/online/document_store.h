#pragma once

#include "engine/base/ordered_map.h"
#include "services/answer.h"

#include <functional>
#include <variant>

namespace orsk {

/// As a field's value in a write: the server's time of that write. It reads back as ISO 8601 text.
struct ServerTimestamp {
    bool operator==(const ServerTimestamp&) const = default;
};

/// A stored value of a kind that the game never writes, such as a list.
struct ForeignValue {
    bool operator==(const ForeignValue&) const = default;
};

using FieldValue = std::variant<std::string, std::int64_t, ServerTimestamp, ForeignValue>;
/// `{{"message", text}, {"timestamp", milliseconds}}`. A stored null reads as an absent field.
using DocumentFields = OrderedMap<std::string, FieldValue>;

/// A record of the cloud, such as a mail or a line of chat, under the id by which it is stored.
struct Document {
    std::string id;
    DocumentFields fields;

    bool Has(std::string_view field) const { return fields.Contains(field); }
    // Nothing when the field is absent or of another kind.
    std::optional<std::string> Text(std::string_view field) const { return As<std::string>(field); }
    std::optional<std::int64_t> Integer(std::string_view field) const { return As<std::int64_t>(field); }

    bool operator==(const Document&) const = default;

private:
    template <class T> std::optional<T> As(std::string_view field) const {
        const T* value = std::get_if<T>(fields.Find(field));
        return value ? std::optional(*value) : std::nullopt;
    }
};

/// Which documents of a collection to read or to listen to, in what order and how many.
struct DocumentQuery {
    /// "mailMessages"; a sub-collection is "collection/document/collection".
    std::string collection;
    /// A field to sort by, ascending. Empty: oldest document first.
    std::string orderBy;
    /// Keeps only that many from the end. 0: all.
    int last = 0;
};

enum class ChangeKind { Added, Modified, Removed };

/// What happened to one document, as a listener hears of it.
struct DocumentChange {
    ChangeKind kind = ChangeKind::Added;
    Document document;
};

/// The cloud's documents: mail, chat and cloud saves.
class DocumentStore {
public:
    using ChangeHandler = std::function<void(const std::vector<DocumentChange>&)>;
    using FailureHandler = std::function<void(const std::string& reason)>;

    virtual ~DocumentStore() = default;

    /// Whether the device has what the online services need. It answers at once, and does not promise that calls work.
    virtual bool IsAvailable() const = 0;

    /// Replaces the whole document.
    virtual Answer<> Set(const std::string& collection, const std::string& id, const DocumentFields& fields) = 0;
    /// Answers with the id that the new document was given.
    virtual Answer<std::string> Add(const std::string& collection, const DocumentFields& fields) = 0;
    /// Answers with nothing when there is no such document.
    virtual Answer<std::optional<Document>> Get(const std::string& collection, const std::string& id) = 0;
    virtual Answer<std::vector<Document>> Read(const DocumentQuery& query) = 0;

    /// Reports all that matches as added, then each change by any game, for as long as `owner` lives. An outage is
    /// reported once, and listening picks up again when it is over.
    virtual void Listen(const Referable& owner, DocumentQuery query, ChangeHandler onChanges,
                        FailureHandler onFailure = {}) = 0;
    virtual void StopListening(const Referable& owner) = 0;
};

} // namespace orsk
