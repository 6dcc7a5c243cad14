#pragma once

#include <string>

namespace orsk {

/// The id under which the cloud knows this player. A record that has none is given one and saved, with a warning in
/// the name of `asker`.
std::string CloudUserId(std::string_view asker);

} // namespace orsk
