/*
 * Runs an engine by hand for a test, one fixed frame at a time, and keeps each line it logs.
 * Record turns an error line into a test failure as it arrives, so AllowError has to be called
 * before the error happens.
 */
#include "support/engine_test.h"

#include "engine/application.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"

namespace orsk {

// Listens before the engine starts, so errors during its start count too.
EngineTest::EngineTest() {
    Log::OnMessage().Add(*this, &EngineTest::Record);
    RestartEngine();
}

// The engine goes first, by hand. Members die in reverse order, so the log lists would otherwise
// be gone while a quitting engine could still log.
EngineTest::~EngineTest() { engine.reset(); }

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine->Step(FrameSeconds);
    }
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // 30 seconds make 1800 frames. The condition is checked before each frame and once more after
    // the last.
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) {
        if (condition()) {
            return true;
        }
        Step();
    }
    return condition();
}

void EngineTest::RestartEngine() {
    // The clock is read before emplace destroys the old engine. The first start has no engine to
    // ask and takes the fixed date.
    const DateTime now = engine ? Clock::UtcNow() : DateTime(2030, 1, 1, 12);
    const TimeSpan zone = engine ? Clock::ToLocal(now) - now : TimeSpan();
    engine.emplace(1);
    App().dataDir = dataDir;
    Clock::Set(now);
    Clock::SetZone(zone);
}

bool EngineTest::WasLogged(std::string_view part) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return Contains(line, part); });
}

std::string EngineTest::WriteDataFile(const std::string& name, std::string_view text) const {
    return folder.Write(name, text);
}

void EngineTest::Record(LogLevel level, const std::string& line) {
    logLines.push_back(line);
    const auto allows = [&](const std::string& part) { return Contains(line, part); };
    if (level >= LogLevel::Error && std::ranges::none_of(allowedErrors, allows)) {
        ADD_FAILURE() << "The game logged an error: " << line;
    }
}

} // namespace orsk
