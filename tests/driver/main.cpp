/*
 * Plays a script against a real game session, one command a line, and tells by its exit code
 * whether every command could be carried out. The options are parsed and checked first, then the
 * script is opened and a data folder settled, and only then is the session launched. Each line
 * goes to `Execute`, and the first `Stuck` ends the run with the place and a description of the
 * screen on the standard error.
 */
#include "app/command_line.h"
#include "driver/script.h"
#include "driver/temporary_folder.h"
#include "engine/text/strings.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace orsk::driver {
namespace {

struct Options {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    // This and `size` stay text until they are used. The parser's checks look only at what is
    // given on the command line, so both defaults have to parse as well: their results are
    // dereferenced untested.
    std::string now = "2030-01-01T12:00:00Z";
    std::string size = "1280x720";
    std::string script;
};

/// Whether the script stopped on an error rather than at its end. The standard input is read through stdio, which
/// keeps that error to itself.
bool ReadFailed(const std::istream& script) { return &script == &std::cin ? std::ferror(stdin) != 0 : script.bad(); }

int Run(const Options& options, std::istream& script) {
    // Declared outside the `try` so that the handler can still describe the screen. It is empty
    // there when the launch itself failed.
    std::optional<Session> session;
    std::string place = "launch";
    try {
        session.emplace(options.launch, options.seed, *DateTime::Parse(options.now));
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            // Set before the command runs, so that a failure names its own line. Blank lines count
            // too: the third line of `a.txt`, `  tap Play`, gives `a.txt:3: tap Play`.
            place = Format("{0}:{1}: {2}", options.script, ++number, Trim(line));
            Execute(*session, line);
        }
        // `getline` ends the loop alike at the end and on a read error. Without this test, a
        // script cut short would pass.
        if (ReadFailed(script)) {
            place = Format("{0}:{1}", options.script, number + 1);
            throw Stuck("the rest of the script cannot be read");
        }
        place = "quit";
        session->Quit();
        return EXIT_SUCCESS;
    } catch (const Stuck& failure) {
        std::cerr << place << "\n  failed: " << failure.what() << '\n' << (session ? DescribeScreen() : "");
        return EXIT_FAILURE;
    }
}

int RunInDataFolder(Options options) {
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "Cannot read " << options.script << ": " << std::strerror(errno) << '\n';
            return EXIT_FAILURE;
        }
    }
    // `file` has to outlive the run, as this may refer to it. The script is opened before any
    // folder is made, so an unreadable one leaves no folder behind.
    std::istream& script = options.script == "-" ? std::cin : file;
    if (!options.launch.dataDir.empty()) {
        return Run(options, script);
    }
    std::string problem;
    const std::optional<std::string> folder = MakeTemporaryFolder("orskaldia-drive", problem);
    if (!folder) {
        std::cerr << problem << '\n';
        return EXIT_FAILURE;
    }
    options.launch.dataDir = *folder;
    const int result = Run(options, script);
    // The session is local to `Run` and so is gone by now. A folder that the caller named returns
    // earlier and is kept.
    std::filesystem::remove_all(*folder);
    return result;
}

} // namespace
} // namespace orsk::driver

int main(int argc, char** argv) {
    using namespace orsk;
    driver::Options options;
    bool verbose = false;

    CLI::App parser("Plays the real game from a script, with no display.", "orskaldia-drive");
    parser.add_option("--data-dir", options.launch.dataDir, "Default: a temporary folder");
    parser.add_option("--services", options.launch.servicesFile, "Default: one in the data folder");
    parser.add_option("--seed", options.seed);
    // For CLI11, an empty text from a check means that the value is accepted, and any other text
    // is the error shown.
    parser.add_option("--now", options.now, "The wall clock at launch")->check([](const std::string& text) {
        return DateTime::Parse(text) ? "" : "expected a time such as 2030-01-01T12:00:00Z";
    });
    parser.add_option("--size", options.size)->check([](const std::string& text) {
        return ParseScreenSize(text) ? "" : "expected a size such as 1280x720";
    });
    parser.add_flag("--dev", options.launch.developer);
    parser.add_option("--scene", options.launch.scene, "Start in this scene");
    parser.add_flag("--verbose", verbose, "Print the whole log");
    parser.add_option("script", options.script, "A file, or - for the standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    // On bad arguments, and on `--help`, this returns from `main`, so the code below sees only
    // values that passed their checks.
    CLI11_PARSE(parser, argc, argv);

    options.launch.screenSize = *ParseScreenSize(options.size);
    Log::consoleThreshold = verbose ? LogLevel::Info : LogLevel::Warning;
    return driver::RunInDataFolder(std::move(options));
}
