#pragma once

#include "app/launch.h"

#include <optional>

namespace orsk {

/// What the command line asks for: how to launch, and whether to play at all.
struct CommandLine {
    LaunchOptions launch;
    bool fullscreen = false;
    bool checkContent = false;
    /// Set when the program has nothing more to do: help or the version was printed, or the options were refused.
    std::optional<int> exitCode;
};

CommandLine ParseCommandLine(int argc, char** argv);

/// Reads "1280x720".
std::optional<Vec2> ParseScreenSize(const std::string& text);

} // namespace orsk
