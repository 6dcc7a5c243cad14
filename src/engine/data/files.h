#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orsk {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The paths of the files at any depth below `folder`, relative to it and sorted.
std::vector<std::string> ListFiles(const std::string& folder);

} // namespace orsk
