#pragma once

#include "engine/data/archive.h"

#include <functional>

// Records to and from JSON text, for saves and messages. Reading is lenient where a later or earlier version of the
// game may have written the text: unknown keys are passed over, null reads as absent, and an unknown asset as none.
// A reader of the player's own record may go further, and pass over any value that it cannot read.

namespace orsk {

enum class JsonStyle { Compact, Indented };

std::string WriteJson(const std::function<void(Archive&)>& transfer, JsonStyle style = JsonStyle::Compact);
/// Returns what is wrong with the text; nothing when it was read. Given `passedOver`, a value that cannot be read (an
/// enumerator that this version does not know, a value of another type) keeps its default, as a missing one does, and
/// is listed there with its key; only text that is no record at all then fails.
std::optional<std::string> ReadJson(std::string_view text, const std::function<void(Archive&)>& transfer,
                                    std::vector<std::string>* passedOver = nullptr);

template <class T> std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
    return WriteJson([&](Archive& a) { Transfer(a, const_cast<T&>(value)); }, style);
}

/// Nothing when the text is malformed or has a value of the wrong type; `error` then says why. See `ReadJson` for
/// `passedOver`.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr,
                          std::vector<std::string>* passedOver = nullptr) {
    std::optional<T> value(std::in_place);
    if (const auto problem = ReadJson(text, [&](Archive& a) { Transfer(a, *value); }, passedOver)) {
        value.reset();
        if (error) {
            *error = *problem;
        }
    }
    return value;
}

} // namespace orsk
