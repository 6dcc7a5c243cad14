/*
 * Turns the program's arguments into a CommandLine. The parser writes straight into the launch
 * options, and what depends on several options together, such as the default data folder, is
 * worked out once parsing is done. Whenever the program should stop, exitCode is set, and the
 * caller has to look at it before using the rest.
 */
#include "app/command_line.h"

#include "engine/application.h"
#include "engine/text/strings.h"

#include <CLI/CLI.hpp>

namespace orsk {
namespace {

/// Empty when the environment names no home.
std::string DefaultDataDir(bool developer) {
    const std::string name = developer ? "/orskaldia-dev" : "/orskaldia";
    // Only an absolute path counts; an empty or relative one falls through to HOME. With
    // HOME=/home/player and developer mode on, the result is
    // /home/player/.local/share/orskaldia-dev.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return data + name;
    }
    const char* home = std::getenv("HOME");
    return home ? home + ("/.local/share" + name) : "";
}

} // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    LaunchOptions& launch = line.launch;
    std::string size = "1280x720";

    CLI::App parser("Orskaldia: hold the hall against the horde.", "orskaldia");
    parser.set_version_flag("--version", std::string("Orskaldia ") + Application::Version());
    // A check returns an empty string to accept and a message to refuse. Since an empty folder is
    // refused here, an empty dataDir after parsing means that the option was not given.
    parser.add_option("--data-dir", launch.dataDir, "Where progress is kept (default: ~/.local/share/orskaldia)")
        ->type_name("DIR")
        ->check([](const std::string& text) { return text.empty() ? "needs a folder" : ""; });
    parser.add_option("--services", launch.servicesFile, "The world of mail, chat and scores; players may share one")
        ->type_name("FILE");
    parser.add_option("--size", size, "The window's size (default: 1280x720)")
        ->type_name("WxH")
        ->check(
            [](const std::string& text) { return ParseScreenSize(text) ? "" : "expected a size such as 1280x720"; });
    parser.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
    CLI::Option* dev =
        parser.add_flag("--dev", launch.developer, "Developer keys and scenes, on a data folder of their own");
    parser.add_option("--scene", launch.scene, "Start in this scene")->type_name("NAME")->needs(dev);
    parser.add_flag("--check-content", line.checkContent, "Check the content, and exit");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive here as exceptions too; exit() prints the fitting text
        // and gives 0 for them, and a non-zero code for real errors.
        line.exitCode = parser.exit(error);
        return line;
    }
    launch.screenSize = ParseScreenSize(size).value_or(launch.screenSize);
    // Has to wait for the parse, because --dev changes the folder's name and may stand anywhere
    // among the arguments.
    if (launch.dataDir.empty()) {
        launch.dataDir = DefaultDataDir(launch.developer);
    }
    // Checking the content needs no data folder.
    if (launch.dataDir.empty() && !line.checkContent) {
        line.exitCode = parser.exit(
            CLI::ValidationError("No home folder is known (HOME is not set): name a data folder with --data-dir."));
    }
    return line;
}

// Accepts exactly two sides, each from 200 to 8192. A side that is no number becomes 0 and fails
// the lower bound; "1280" alone gives one part, which serves as both front and back, so the count
// has to be checked as well.
std::optional<Vec2> ParseScreenSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || Min(width, height) < 200 || Max(width, height) > 8192) {
        return std::nullopt;
    }
    return Vec2{float(width), float(height)};
}

} // namespace orsk
