#pragma once

#include "engine/data/json.h"
#include "services/storage/crypto.h"

namespace orsk {

class LastGoodCopy;

enum class Encryption { Aes, None };

/// A file of records under keys: one JSON object, encrypted as a whole. A read gives the record that was stored or
/// fails; it never makes one up. A write is atomic and cheap, and a last good copy follows it to the disk.
class SaveFile {
public:
    /// A late-game career's save holds about 54 KB. A file of more than this is damaged, and is never taken in.
    static constexpr std::size_t MostBytes = std::size_t{64} << 20;

    SaveFile(std::string file, std::string_view password);
    ~SaveFile();

    const std::string& Path() const { return path; }
    std::string LastGoodPath() const { return path + ".good"; }

    /// See `ReadJson` for `passedOver`.
    template <class T>
    Result<T> Load(std::string_view key, Encryption encryption = Encryption::Aes,
                   std::vector<std::string>* passedOver = nullptr) {
        return Decode<T>(LoadText(path, key, encryption), passedOver);
    }
    template <class T> Result<T> LoadLastGood(std::string_view key, std::vector<std::string>* passedOver = nullptr) {
        return Decode<T>(LoadText(LastGoodPath(), key, Encryption::Aes), passedOver);
    }

    /// Keeps the other keys, and turns a plain file into an encrypted one. It refuses to replace a file that it
    /// cannot read: move that aside first.
    template <class T>
    Result<> Store(const std::string& key, const T& record, Encryption encryption = Encryption::Aes) {
        return Change(key, ToJson(record), encryption);
    }
    Result<> DeleteKey(const std::string& key, Encryption encryption = Encryption::Aes) {
        return Change(key, std::nullopt, encryption);
    }
    /// The last good copy goes too, or the next launch would bring the file back.
    void Delete();

    // The file's bytes as they are.
    Result<std::string> ReadRaw() const;
    Result<> WriteRaw(std::string_view bytes);

private:
    /// Each key's record as JSON text.
    using Entries = OrderedMap<std::string, std::string>;

    template <class T> static Result<T> Decode(const Result<std::string>& text, std::vector<std::string>* passedOver) {
        Failure failure = text.Why();
        std::optional<T> record = text ? FromJson<T>(*text, &failure.reason, passedOver) : std::nullopt;
        return record ? Result<T>(std::move(*record)) : std::move(failure);
    }

    Result<Entries> Parse(const Result<std::string>& bytes, Encryption encryption) const;
    Result<std::string> LoadText(const std::string& file, std::string_view key, Encryption encryption) const;
    Result<Entries> ReadForChange() const;
    Result<> Change(const std::string& key, std::optional<std::string> text, Encryption encryption);

    std::string path;
    Cipher cipher;
    /// What was last written, so that a write needs no read.
    std::optional<Entries> entries;
    std::unique_ptr<LastGoodCopy> lastGood;
};

} // namespace orsk
