#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace orsk {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// The same, and the system's reason when it cannot: a file that is missing, is no file, or may not be read.
std::optional<std::string> ReadFile(const std::string& path, std::error_code& error);

/// The paths of the files at any depth below `folder`, relative to it and sorted.
std::vector<std::string> ListFiles(const std::string& folder);

} // namespace orsk
