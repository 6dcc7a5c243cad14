#pragma once

#include "services/result.h"

#include <functional>
#include <string_view>

namespace orsk {

enum class Durability {
    /// Survives the death of the process, and takes microseconds.
    Process,
    /// Survives a power cut, and waits for the disk.
    Disk,
};

/// The steps of `WriteAtomically`, each named for what has just been done.
enum class WriteStep { Opened, Written, Checked, Replaced };

/// Writes beside `path`, reads that back, and renames it into place: whenever the process dies, and whatever fails,
/// the file is wholly old or wholly new. Any thread may call it, though only one at a time for a path, as each writes
/// beside it under the same name. Crash tests strike in `afterStep`.
Result<> WriteAtomically(const std::string& path, std::string_view bytes, Durability durability = Durability::Process,
                         const std::function<void(WriteStep)>& afterStep = {});

/// Also true when the system cannot tell, so that a file behind a passing fault is never taken for absent.
bool MayExist(const std::string& path);

/// Renames a file to "<path>.bad-1", or the next number that is free, and returns the new path.
Result<std::string> MoveAside(const std::string& path);

/// Copies a file, as it is on the disk, to "<path>.bad-1" or the next number that is free, and returns the copy's path.
/// One of those that already holds the same bytes will do, so that a file read at every launch is kept only once.
Result<std::string> CopyAside(const std::string& path);

} // namespace orsk
