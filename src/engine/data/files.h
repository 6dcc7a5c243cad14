#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace orsk {

/// What a read takes in unless told otherwise: far beyond any file that the game writes or ships.
constexpr std::size_t MostBytesRead = std::size_t{64} << 20;

/// The whole file; nothing when it cannot be read, or when it holds more than `mostBytes`, which are never taken in.
std::optional<std::string> ReadFile(const std::string& path, std::size_t mostBytes = MostBytesRead);
/// The same, and the system's reason when it cannot: a file that is missing, is no file, or may not be read. A file
/// that holds more than `mostBytes` is "too large".
std::optional<std::string> ReadFile(const std::string& path, std::size_t mostBytes, std::error_code& error);

/// The paths of the files at any depth below `folder`, relative to it and sorted.
std::vector<std::string> ListFiles(const std::string& folder);

} // namespace orsk
