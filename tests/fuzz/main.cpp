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

} // namespace

// The fuzzer writes what it finds into the first folder that it is given. The build links the game's content beside
// the programs, where a folder named after the content fuzzer would be that content, so no folder in it is taken.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::error_code error;
    const std::filesystem::path content = std::filesystem::canonical(orsk::ContentFolder(), error);
    for (int index = 1; !error && index < *argc; ++index) {
        const std::string_view argument = (*argv)[index];
        std::error_code unreadable;
        if (argument.starts_with('-') || !std::filesystem::is_directory(argument, unreadable)) {
            continue;
        }
        const std::filesystem::path folder = std::filesystem::canonical(argument, unreadable);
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
