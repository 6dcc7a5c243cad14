#include "app/content_folder.h"
#include "engine/text/log.h"
#include "fuzz/targets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    return std::ranges::mismatch(outer, inner).in1 == outer.end();
}

/// Where a folder lies, or would lie once made: its nearest existing parent with every link resolved, and the rest.
std::filesystem::path WhereItLies(std::string_view folder, std::error_code& error) {
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    return error ? absolute : std::filesystem::weakly_canonical(absolute, error);
}

} // namespace

// The fuzzer writes what it finds into the first folder that it is given, which -create_missing_dirs makes. The build
// links the game's content beside the programs, where a folder named after the content fuzzer would be that content,
// so no folder in it is taken, be it there or yet to be made. A file that it is given is only read.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::error_code error;
    const std::filesystem::path content = std::filesystem::canonical(orsk::ContentFolder(), error);
    for (int index = 1; !error && index < *argc; ++index) {
        const std::string_view argument = (*argv)[index];
        std::error_code missing;
        const std::filesystem::file_status kind = std::filesystem::status(argument, missing);
        if (argument.starts_with('-') || (std::filesystem::exists(kind) && !std::filesystem::is_directory(kind))) {
            continue;
        }
        std::error_code unreadable;
        const std::filesystem::path folder = WhereItLies(argument, unreadable);
        if (!unreadable && IsWithin(folder, content)) {
            std::fprintf(stderr,
                         "%s is in the game's content, which a fuzzer must not write into: give it a folder of "
                         "its own, such as build/fuzz/corpus/" FUZZ_TARGET ".\n",
                         (*argv)[index]);
            std::exit(2);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orsk::Log::consoleThreshold = orsk::LogLevel::Assert;
    // Never destroyed: the engine's own statics may be gone by the time the process exits.
    static orsk::FuzzTarget* const target = orsk::MakeFuzzTarget(FUZZ_TARGET).release();
    target->Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
