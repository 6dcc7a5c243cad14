#include "driver/temporary_folder.h"

#include "engine/text/format.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace orsk::driver {

std::optional<std::string> MakeTemporaryFolder(std::string_view prefix, std::string& problem) {
    // Left to mkdtemp, a TMPDIR that names no folder is a failure with the system's reason, not an exception.
    const char* chosen = std::getenv("TMPDIR");
    const std::filesystem::path parent = chosen && *chosen ? chosen : "/tmp";
    std::string path = parent / Format("{0}-XXXXXX", prefix);
    if (!mkdtemp(path.data())) {
        problem = Format("Cannot make a temporary folder in {0}: {1}", parent.string(), std::strerror(errno));
        return std::nullopt;
    }
    return path;
}

} // namespace orsk::driver
