#include "support/temporary_folder.h"

#include "engine/text/log.h"

#include <filesystem>
#include <fstream>

namespace orsk {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "orskaldia-test-XXXXXX") {
    if (!mkdtemp(path.data())) {
        Fatal("Cannot make {0}", path);
    }
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path); }

std::string TemporaryFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = std::filesystem::path(path) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace orsk
