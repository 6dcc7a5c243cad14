/*
 * Makes a folder for one test, writes files into it and deletes it with all its contents at the
 * end.
 */
#include "support/temporary_folder.h"

#include "driver/temporary_folder.h"
#include "engine/text/log.h"

#include <filesystem>
#include <fstream>

namespace orsk {

TemporaryFolder::TemporaryFolder() {
    std::string problem;
    const std::optional<std::string> made = driver::MakeTemporaryFolder("orskaldia-test", problem);
    // Without a folder, path would stay empty and later writes would land in the working
    // directory.
    if (!made) {
        Fatal("{0}", problem);
    }
    path = *made;
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path); }

std::string TemporaryFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = std::filesystem::path(path) / name;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes with this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace orsk
