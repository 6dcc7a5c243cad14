#pragma once

#include "app/launch.h"
#include "driver/player.h"
#include "engine/engine.h"
#include "engine/text/log.h"
#include "engine/time/date_time.h"

namespace orsk {
class Renderer;
class Window;
struct DrawStats;
} // namespace orsk

namespace orsk::driver {

/// The real game in fixed steps with no display. It draws only when asked, and fails on an error in the log.
class Session : public Referable {
public:
    Session(LaunchOptions launch, std::uint64_t firstSeed, DateTime now);
    ~Session() override;

    const Player player{[this] { Step(); }};

    void Relaunch();
    /// Ends the run, so that errors on the way out are seen too.
    void Quit();
    void AllowError(std::string part) { allowedErrors.push_back(std::move(part)); }
    int ErrorCount() const { return errorCount; }
    std::uint64_t Seed() const { return seed; }

    void Resize(Vec2 size);
    DrawStats Draw();
    void Screenshot(const std::string& path);

private:
    void Launch(DateTime now, TimeSpan zone);
    void Step();
    void Watch(LogLevel level, const std::string& line);
    void FailOnErrors();

    LaunchOptions options;
    std::uint64_t seed;
    std::vector<std::string> allowedErrors;
    std::string unexpectedError;
    int errorCount = 0;
    std::optional<Engine> engine;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

} // namespace orsk::driver
