/*
 * Parses the text that the derived class supplies; a missing key never reaches the parser.
 */
#include "services/online/remote_values.h"

#include "engine/text/strings.h"

namespace orsk {

std::optional<std::int64_t> RemoteValues::Integer(std::string_view key) const {
    const std::optional<std::string> text = Text(key);
    return text ? ParseInt64(*text) : std::nullopt;
}

} // namespace orsk
