/*
 * Runs the game in process: launches an engine from a seed and a clock, steps it whenever the
 * player asks, and opens a window and a renderer only once something is to be drawn. `Watch`
 * receives the log and merely remembers the first unexpected error; `FailOnErrors` throws it
 * afterwards, from a step, a draw or a quit.
 */
#include "driver/session.h"

#include "engine/application.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace orsk::driver {

Session::Session(LaunchOptions launch, std::uint64_t firstSeed, DateTime now)
    : options(std::move(launch)), seed(firstSeed) {
    // Comes before the launch, so that errors logged during it count too.
    Log::OnMessage().Add(*this, &Session::Watch);
    Launch(now, TimeSpan());
}

Session::~Session() = default;

void Session::Relaunch() {
    const DateTime now = Clock::UtcNow();
    // The zone is local time less UTC: 14:00 against 12:00 is +2 hours. The new run then continues
    // at the same moment.
    const TimeSpan zone = Clock::ToLocal(now) - now;
    Quit();
    // A new seed, as at a real launch: the old one would hand out the same identifiers again.
    seed += 1'000'003;
    Launch(now, zone);
}

void Session::Quit() {
    renderer.reset();
    engine.reset();
    FailOnErrors();
}

void Session::Resize(Vec2 size) {
    renderer.reset();
    window.reset();
    App().screenSize = options.screenSize = size;
    Step();
}

DrawStats Session::Draw() {
    if (std::string problem;
        !window && !(window = Window::Open("", options.screenSize, Window::Mode::Offscreen, problem))) {
        throw Stuck(problem);
    }
    if (!renderer) {
        renderer = std::make_unique<Renderer>();
    }
    renderer->Draw(RoundToInt(options.screenSize.x), RoundToInt(options.screenSize.y));
    FailOnErrors();
    return renderer->Stats();
}

void Session::Screenshot(const std::string& path) {
    Draw();
    if (!renderer->SavePng(path)) {
        throw Stuck("cannot write " + path);
    }
}

void Session::Launch(DateTime now, TimeSpan zone) {
    engine.emplace(seed);
    // Set between making the engine and launching the game, so that the game starts with this
    // time.
    Clock::Set(now);
    Clock::SetZone(zone);
    if (const std::vector<std::string> problems = LaunchGame(options); !problems.empty()) {
        throw Stuck(Join(problems, "\n"));
    }
}

void Session::Step() {
    engine->Step(Player::FrameSeconds);
    FailOnErrors();
}

void Session::Watch(LogLevel level, const std::string& line) {
    if (level < LogLevel::Error) {
        return;
    }
    // Counts allowed errors as well.
    ++errorCount;
    const auto allows = [&](const std::string& part) { return Contains(line, part); };
    if (unexpectedError.empty() && std::ranges::none_of(allowedErrors, allows)) {
        unexpectedError = "the game logged an error: " + line;
    }
}

void Session::FailOnErrors() {
    if (!unexpectedError.empty()) {
        // Clears the error while throwing it, so it is reported once.
        throw Stuck(std::exchange(unexpectedError, ""));
    }
}

} // namespace orsk::driver
