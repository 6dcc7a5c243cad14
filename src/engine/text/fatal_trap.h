#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orsk {

/// Runs `work`, and gives the message of a `Fatal` in it instead of ending the process. For checking content, where a
/// missing asset or an empty reference is a designer's slip to report.
std::optional<std::string> TrapFatal(const std::function<void()>& work);

} // namespace orsk
