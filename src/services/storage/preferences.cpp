/*
 * Holds all values in memory, read once at construction, and rewrites the whole file after a
 * change. Each setter first removes the key from the other map, which keeps it to one kind.
 */
#include "services/storage/preferences.h"

#include "services/storage/json_file.h"

namespace orsk {

void Preferences::Values::Fields(Archive& a) { a("integers", integers)("texts", texts); }

// `path` is declared before `values`, so it is set by the time the file is read.
Preferences::Preferences(std::string file)
    : path(std::move(file)), values(ReadJsonFile<Values>(path).value_or(Values())) {}

void Preferences::SetInt(const std::string& key, int value) {
    values.texts.Remove(key);
    values.integers[key] = value;
    WriteJsonFile(path, values);
}

void Preferences::SetString(const std::string& key, std::string value) {
    values.integers.Remove(key);
    values.texts[key] = std::move(value);
    WriteJsonFile(path, values);
}

void Preferences::Delete(std::string_view key) {
    // An unknown key costs no write.
    if (values.integers.Remove(key) || values.texts.Remove(key)) {
        WriteJsonFile(path, values);
    }
}

} // namespace orsk
