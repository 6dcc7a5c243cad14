#include "services/storage/data_folder_lock.h"

#include "engine/text/format.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace orsk {

Result<DataFolderLock> DataFolderLock::Take(const std::string& folder) {
    std::error_code unmade;
    std::filesystem::create_directories(folder, unmade);

    // The folder itself is locked, so that there is no lock file to go stale or to be deleted under a running game.
    DataFolderLock lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.descriptor >= 0 && flock(lock.descriptor, LOCK_EX | LOCK_NB) == 0) {
        return lock;
    }
    if (errno == EWOULDBLOCK) {
        return Failure{Format("Orskaldia is already running on the data folder {0}.", folder)};
    }
    // Where the folder could not be made, the open can only say that it is missing; the reason is the making's.
    const std::error_code cause = errno == ENOENT && unmade ? unmade : std::error_code(errno, std::generic_category());
    return Failure{Format("Cannot use the data folder {0}: {1}", folder, cause.message())};
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

} // namespace orsk
