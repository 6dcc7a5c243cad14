#pragma once

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "services/storage/atomic_file.h"

// Small records in plain, readable files of their own.

namespace orsk {

/// Each such file holds a few values, in well under a kilobyte; anything longer is not one of them.
constexpr std::size_t MostJsonFileBytes = std::size_t{1} << 20;

/// Nothing when the file is absent, and also, with a warning, when it is malformed or too large.
template <class T> std::optional<T> ReadJsonFile(const std::string& path) {
    std::error_code unread;
    const std::optional<std::string> text = ReadFile(path, MostJsonFileBytes, unread);
    if (unread == std::errc::file_too_large) {
        Log::Warning("{0} is ignored: it holds more than {1} bytes", path, MostJsonFileBytes);
    }
    if (!text) {
        return std::nullopt;
    }
    std::string error;
    std::optional<T> record = FromJson<T>(*text, &error);
    if (!record) {
        Log::Warning("{0} is ignored: {1}", path, error);
    }
    return record;
}

/// A failure is logged, and leaves the earlier file whole.
template <class T> bool WriteJsonFile(const std::string& path, const T& record) {
    const Result<> written = WriteAtomically(path, ToJson(record, JsonStyle::Indented));
    if (!written) {
        Log::Error("{0} was not written: {1}", path, written.Error());
    }
    return static_cast<bool>(written);
}

} // namespace orsk
