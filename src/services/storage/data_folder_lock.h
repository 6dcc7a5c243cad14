#pragma once

#include "services/result.h"

namespace orsk {

/// Keeps a second game off a data folder, where the two would overwrite each other's save. It is held until it is
/// destroyed or the process ends, however that happens.
class DataFolderLock {
public:
    /// Makes the folder if need be. A failure's reason is written for the player.
    static Result<DataFolderLock> Take(const std::string& folder);

    DataFolderLock(DataFolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~DataFolderLock();

private:
    explicit DataFolderLock(int opened) : descriptor(opened) {}

    int descriptor;
};

} // namespace orsk
