/*
 * Finds the content from the running program's own path, whatever the working directory:
 * /opt/bin/orskaldia without /opt/bin/content gives /opt/share/orskaldia/content.
 */
#include "app/content_folder.h"

#include <filesystem>

namespace orsk {

std::string ContentFolder() {
    std::error_code error;
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = programs / "content";
    return std::filesystem::is_directory(beside, error) ? beside : programs.parent_path() / "share/orskaldia/content";
}

} // namespace orsk
