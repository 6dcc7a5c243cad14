/*
 * Reads and rewrites a JSON object whose members are kept as separate pieces of JSON text. Loading
 * goes from raw bytes through the cipher and the parser to one member's text, and reads the file
 * afresh each time. A change starts from the cached entries, or from the file when there are none,
 * then joins, seals and writes the whole object. Encrypted bytes that were written are also
 * offered to the last good copy.
 */
#include "services/storage/save_file.h"

#include "engine/data/files.h"
#include "services/storage/atomic_file.h"
#include "services/storage/last_good_copy.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace orsk {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any record, and far short of what would exhaust the stack.
constexpr int DeepestNesting = 64;

/// A failure carries the system's reason, as a file that may not be read may well hold a record. A file larger than
/// any save holds none, and has no such reason: it is damaged.
Result<std::string> ReadBytes(const std::string& path) {
    std::error_code error;
    std::optional<std::string> bytes = ReadFile(path, SaveFile::MostBytes, error);
    if (error == std::errc::file_too_large) {
        return Failure{Format("{0} is not a save file: it holds more than {1} bytes", path, SaveFile::MostBytes)};
    }
    if (!bytes) {
        return Failure{Format("cannot read {0}: {1}", path, error.message()), error};
    }
    return std::move(*bytes);
}

std::optional<Json> ParseObject(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        // The flag stays set because a rejected value is merely dropped while parsing goes on;
        // without it, an object with a part missing would pass for a whole one.
        tooDeep = tooDeep || depth > DeepestNesting;
        return !tooDeep;
    };
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the test below.
    Json root = Json::parse(text, watchDepth, false);
    return root.is_object() && !tooDeep ? std::optional(std::move(root)) : std::nullopt;
}

std::string JoinObject(const OrderedMap<std::string, std::string>& members) {
    std::string text = "{";
    for (const auto& [key, value] : members) {
        // The values are JSON text already and go in as they are, while a key still needs quoting
        // and escaping. The size is 1 only while the text is the opening brace, so the first
        // member gets no comma: {"a":1,"b":2}.
        text.append(text.size() > 1 ? "," : "").append(ToJson(key)).append(":").append(value);
    }
    text += '}';
    return text;
}

} // namespace

SaveFile::SaveFile(std::string file, std::string_view password) : path(std::move(file)), cipher(password) {}

// Defined here because `LastGoodCopy` is an incomplete type in the header, and the `unique_ptr`
// needs the whole type to delete it.
SaveFile::~SaveFile() = default;

Result<SaveFile::Entries> SaveFile::Parse(const Result<std::string>& bytes, Encryption encryption) const {
    const Result<std::string> text = bytes && encryption == Encryption::Aes ? cipher.Open(*bytes) : bytes;
    if (!text) {
        return text.Why();
    }
    const std::optional<Json> root = ParseObject(*text);
    if (!root) {
        return Failure{"it is not a save file"};
    }
    Entries found;
    for (const auto& [key, value] : root->items()) {
        // A null would read as a record with every default.
        if (!value.is_null()) {
            // Keeping text lets a change to one key carry the others over without knowing their
            // types.
            found[key] = value.dump();
        }
    }
    return found;
}

Result<std::string> SaveFile::LoadText(const std::string& file, std::string_view key, Encryption encryption) const {
    Result<Entries> found = Parse(ReadBytes(file), encryption);
    if (!found) {
        return found.Why();
    }
    std::string* text = found->Find(key);
    return text ? Result<std::string>(std::move(*text)) : Failure{Format("it has no key '{0}'", key)};
}

Result<SaveFile::Entries> SaveFile::ReadForChange() const {
    if (!MayExist(path)) {
        return Entries();
    }
    const Result<std::string> bytes = ReadRaw();
    Result<Entries> found = Parse(bytes, Encryption::Aes);
    // The same bytes are tried as plain JSON when they do not open as an encrypted save. That is
    // how a plain file can be taken over by an encrypted store.
    return found ? found : Parse(bytes, Encryption::None);
}

Result<> SaveFile::Change(const std::string& key, std::optional<std::string> text, Encryption encryption) {
    // The cache is emptied as it is taken, so after a failure further down the next change reads
    // the file again.
    Result<Entries> changed = entries ? Result<Entries>(*std::exchange(entries, std::nullopt)) : ReadForChange();
    if (!changed) {
        return Failure{Format("{0} is left alone, because it cannot be read", path)};
    }
    if (text) {
        (*changed)[key] = std::move(*text);
    } else {
        changed->Remove(key);
    }

    std::string plain = JoinObject(*changed);
    Result<std::string> bytes = encryption == Encryption::Aes ? cipher.Seal(plain) : std::move(plain);
    Result<> written = bytes ? WriteRaw(*bytes) : Failure{bytes.Error()};
    if (!written) {
        return written;
    }
    // This has to follow `WriteRaw`, which clears the cache.
    entries = std::move(*changed);
    if (encryption == Encryption::Aes) {
        // The copy, and with it its thread, starts at the first encrypted write, so a file that is
        // just read has neither.
        if (!lastGood) {
            lastGood = std::make_unique<LastGoodCopy>(LastGoodPath());
        }
        lastGood->Offer(std::move(*bytes));
    }
    return written;
}

void SaveFile::Delete() {
    entries.reset();
    // Destroying the copy joins its thread after a last flush. Were the files removed first, that
    // flush could put the copy back.
    lastGood.reset();
    std::remove(LastGoodPath().c_str());
    std::remove(path.c_str());
}

Result<std::string> SaveFile::ReadRaw() const { return ReadBytes(path); }

Result<> SaveFile::WriteRaw(std::string_view bytes) {
    // These bytes may come from outside `Change`, so the cached entries can no longer be relied on
    // to match the file.
    entries.reset();
    return WriteAtomically(path, bytes);
}

} // namespace orsk
