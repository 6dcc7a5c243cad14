#include "allocations.h"
#include "battle/castle/castle_health.h"
#include "battle/waves/wave_manager.h"
#include "driver/bot.h"
#include "engine/application.h"
#include "game_run.h"
#include "platform/renderer.h"
#include "platform/window.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>

// The game as a player meets it: loading, whole levels played by the bot, and frames in a real window.

namespace orsk::bench {
namespace {

constexpr int CampaignLevels = 12;

/// Kept past the run of the game that heard it, so that the benchmarks after it stop too.
bool quitRequested = false;

/// Set by an interrupt, a termination or a hang-up. The survey takes these signals itself from the start, and SDL
/// leaves a signal alone that someone has taken, so that none ends it outright before, between or after its windows.
volatile std::sig_atomic_t signalled = 0;

void Hear(int /*signal*/) { signalled = 1; }

/// Whether a quit request has come, in this benchmark or an earlier one; if so this one ends unmeasured.
bool Skips(benchmark::State& state) {
    quitRequested = quitRequested || signalled != 0;
    if (quitRequested) {
        state.SkipWithError("interrupted");
    }
    return quitRequested;
}

/// Whether the survey stops here, as it is asked to by a signal or by closing the window. The window is heard only
/// as it is pumped, so every frame pumps it.
bool Stops(benchmark::State& state) {
    quitRequested = quitRequested || App().quitRequested;
    return Skips(state);
}

/// A window, and what draws into it.
class Display {
public:
    DrawStats Show() {
        window->PumpEvents();
        renderer.Draw(RoundToInt(App().screenSize.x), RoundToInt(App().screenSize.y));
        window->Present();
        return renderer.Stats();
    }
    /// Hears the window, with no drawing.
    void Pump() { window->PumpEvents(); }

private:
    static std::unique_ptr<Window> Open() {
        std::string problem;
        std::unique_ptr<Window> opened = Window::Open("Survey", App().screenSize, Window::Mode::Windowed, problem);
        if (!opened) {
            Fatal("{0}", problem);
        }
        return opened;
    }

    std::unique_ptr<Window> window = Open();
    Renderer renderer;
};

int LiveEnemies() { return WaveManager::Instance()->spawnedEnemies->ChildCount(); }

/// The bot plays until `step`, which runs each frame, returns false or the level ends. The castles hold, so that it
/// sees the last and largest waves.
void Play(const std::function<bool()>& step) {
    struct Enough {};
    for (CastleHealthComponent& castle : FindAll<CastleHealthComponent>()) {
        castle.CurrentHealth = castle.MaxHealth = 1e7f;
    }
    try {
        driver::PlayLevel(driver::Player([&] {
            if (!step()) {
                throw Enough();
            }
        }));
    } catch (const Enough&) {
        return;
    }
}

/// From the menu to the scene's first drawn frame, at the default quality.
void Load(benchmark::State& state, const std::string& scene) {
    if (Skips(state)) {
        return;
    }
    const GameRun run("MainMenu");
    run.Player().Wait(5);
    Display display;
    display.Show();
    for ([[maybe_unused]] auto load : state) {
        run.Load(scene);
        display.Show();
        Stops(state);
    }
}

/// A whole level: the most that a frame draws at the lowest quality, and how many frames of a fight allocate.
void Level(benchmark::State& state, const std::string& scene) {
    constexpr int FramesBetweenLooks = 120;
    if (Skips(state)) {
        return;
    }
    const GameRun run(scene);
    Display display;
    App().qualityLevel = 0;
    DrawStats most;
    int mostEnemies = 0;
    int frames = 0;
    int allocatingFrames = 0;
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto level : state) {
        Play([&] {
            // One call after the step, so that bench/allocations.gdb can bracket each frame.
            const std::int64_t before = Allocations();
            run.Step();
            const std::int64_t made = Allocations() - before;
            display.Pump();
            if (Stops(state)) {
                return false;
            }
            if (LiveEnemies() == 0 || Time::Delta() == 0) {
                return true;
            }
            allocations += made;
            allocatingFrames += made > 0 ? 1 : 0;
            mostEnemies = Max(mostEnemies, LiveEnemies());
            if (++frames % FramesBetweenLooks == 0) {
                const DrawStats drawn = display.Show();
                most = {Max(most.drawCalls, drawn.drawCalls), Max(most.triangles, drawn.triangles)};
            }
            return true;
        });
    }
    if (quitRequested) {
        return;
    }
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
    state.counters["enemies"] = mostEnemies;
    state.counters["allocations"] = double(allocations) / frames;
    state.counters["allocating_frames"] = double(allocatingFrames) / frames;
}

/// Whole frames at one quality, with no cap on their rate: the home screen, or a level in a busy wave.
void Frame(benchmark::State& state, const std::string& scene) {
    constexpr int BusyWave = 25;
    if (Skips(state)) {
        return;
    }
    const GameRun run(scene);
    Display display;
    if (WaveManager::HasInstance()) {
        Play([&] {
            run.Step();
            display.Pump();
            return !Stops(state) && (LiveEnemies() < BusyWave || Time::Delta() == 0);
        });
        if (quitRequested) {
            return;
        }
        if (LiveEnemies() < BusyWave) {
            Fatal("{0} ended without a busy wave.", scene);
        }
    } else {
        run.Player().Wait(5);
        driver::GoHome(run.Player());
    }
    App().qualityLevel = static_cast<int>(state.range());
    DrawStats drawn = display.Show();
    for ([[maybe_unused]] auto frame : state) {
        run.Step();
        drawn = display.Show();
        if (Stops(state)) {
            break;
        }
    }
    state.counters["paused"] = Time::Delta() == 0;
    state.counters["fps"] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
}

auto* Add(std::string_view name, void (*measure)(benchmark::State&, const std::string&), const std::string& scene) {
    return benchmark::RegisterBenchmark(Format("{0}/{1}", name, scene).c_str(), measure, scene)
        ->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace orsk::bench

int main(int argc, char** argv) {
    using namespace orsk;
    using namespace orsk::bench;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, Hear);
    }
    for (int level = 1; level <= CampaignLevels; ++level) {
        Add("Load", Load, Format("Level_{0}", level))->Iterations(1);
    }
    for (int level = 1; level <= CampaignLevels; ++level) {
        Add("Level", Level, Format("Level_{0}", level))->Iterations(1);
    }
    for (const char* scene : {"MainMenu", "Level_12"}) {
        Add("Frame", Frame, scene)
            ->DenseRange(0, Application::QualityLevels - 1)
            ->Iterations(100)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    if (quitRequested) {
        std::fputs("orskaldia-survey: interrupted; the figures above are what it measured before.\n", stderr);
        return EXIT_FAILURE;
    }
}
