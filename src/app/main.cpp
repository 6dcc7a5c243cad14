/*
 * Runs the program: parses the command line, then either checks the content without a window or
 * plays. Playing launches the game, opens the window and repeats a loop of waiting, hearing
 * events, stepping, drawing and mixing until a quit is requested. Problems on either path go
 * through Refuse, which prints them and gives the failing exit code.
 */
#include "app/asset_types.h"
#include "app/command_line.h"
#include "app/content_folder.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "platform/frame_pacer.h"
#include "platform/mixer.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "services/device/links.h"
#include "services/services.h"

#include <cstdio>
#include <random>

namespace orsk {
namespace {

/// How often a minimised game, which stands still, looks for its way back.
constexpr int MinimizedFrameRate = 10;

int Refuse(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "orskaldia: %s\n", problem.c_str());
    }
    return EXIT_FAILURE;
}

int CheckContent() {
    const Engine engine(0);
    if (const std::vector<std::string> problems = LoadContent(ContentFolder(), GameAssetTypes()); !problems.empty()) {
        return Refuse(problems);
    }
    std::printf("The content is sound: %d assets.\n", Assets::All<Asset>().Count());
    return EXIT_SUCCESS;
}

int Play(const CommandLine& line) {
    if (line.launch.developer) {
        // Most developer tools answer in the log.
        Log::consoleThreshold = LogLevel::Info;
    }
    std::random_device entropy;
    // Each draw gives 32 bits, so two are joined to fill the 64-bit seed.
    Engine engine(std::uint64_t{entropy()} << 32 | entropy());
    // Launching comes before the window opens, so a refused launch shows only its messages.
    if (const std::vector<std::string> problems = LaunchGame(line.launch); !problems.empty()) {
        return Refuse(problems);
    }

    Services().settings.lockStep = false;
    Services().Browser().OnOpen.Add(Services(), &Window::OpenInBrowser);

    std::string problem;
    const Window::Mode mode = line.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed;
    const std::unique_ptr<Window> window = Window::Open("Orskaldia", line.launch.screenSize, mode, problem);
    if (!window) {
        return Refuse({problem});
    }
    // Declared after the window, so the renderer is destroyed before it.
    Renderer renderer;
    Mixer mixer;
    FramePacer pacer;

    while (!App().quitRequested) {
        const float seconds = pacer.WaitForFrame(window->IsMinimized() ? MinimizedFrameRate : App().targetFrameRate);
        window->PumpEvents();
        // Asked again because the events just pumped may have minimised or restored the window.
        // While it is minimised, events are still pumped and the mixer still updated, but the
        // engine takes no step and the time waited is dropped.
        if (!window->IsMinimized()) {
            engine.Step(seconds);
            renderer.Draw(RoundToInt(App().screenSize.x), RoundToInt(App().screenSize.y));
            window->Present();
        }
        mixer.Update();
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace orsk

int main(int argc, char** argv) {
    const orsk::CommandLine line = orsk::ParseCommandLine(argc, argv);
    if (line.exitCode) {
        return *line.exitCode;
    }
    return line.checkContent ? orsk::CheckContent() : orsk::Play(line);
}
