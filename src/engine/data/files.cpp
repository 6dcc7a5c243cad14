#include "engine/data/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace orsk {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::optional<std::string> ReadFile(const std::string& path, std::size_t mostBytes) {
    std::error_code error;
    return ReadFile(path, mostBytes, error);
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t mostBytes, std::error_code& error) {
    // Only a regular file has a size; anything else is refused here, before an open that could wait on it.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    const auto tooLarge = [&] {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    };
    if (size > mostBytes) {
        return tooLarge();
    }
    const auto failed = [&] {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    };
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return failed();
    }
    // To the end of the file as it was opened, which a rename since may have made another. The size is neither
    // reserved nor trusted: the file may grow as it is read, and the system's own files say that they are empty.
    std::string bytes;
    std::array<char, 4096> chunk{};
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        if (count > mostBytes - bytes.size()) {
            return tooLarge();
        }
        bytes.append(chunk.data(), count);
    }
    if (std::ferror(file.get())) {
        return failed();
    }
    return bytes;
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            files.push_back(entry.path().lexically_relative(folder).string());
        }
    }
    std::ranges::sort(files);
    return files;
}

} // namespace orsk
