#include "services/storage/data_folder_lock.h"

#include "engine/text/format.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace orsk {

Result<DataFolderLock> DataFolderLock::Take(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    // The folder itself is locked, so that there is no lock file to go stale or to be deleted under a running game.
    DataFolderLock lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.descriptor >= 0 && flock(lock.descriptor, LOCK_EX | LOCK_NB) == 0) {
        return lock;
    }
    if (errno == EWOULDBLOCK) {
        return Failure{Format("Orskaldia is already running on the data folder {0}.", folder)};
    }
    return Failure{Format("Cannot use the data folder {0}: {1}", folder, std::generic_category().message(errno))};
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

} // namespace orsk
