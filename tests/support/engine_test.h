#pragma once

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <optional>

namespace orsk {

/// A running engine with a temporary data folder, a fixed seed and a fixed clock (2030-01-01 12:00 UTC, zone UTC).
/// An error line in the log fails the test unless it was allowed.
class EngineTest : public testing::Test, public Referable {
protected:
    static constexpr float FrameSeconds = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    /// Lets real seconds pass.
    void Advance(float seconds) { Step(RoundToInt(seconds / FrameSeconds)); }
    /// False when the condition did not come true within the real seconds given.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Quits, and starts a bare engine on the same folder and clock.
    void RestartEngine();

    void AllowError(std::string part) { allowedErrors.push_back(std::move(part)); }
    bool WasLogged(std::string_view part) const;

    /// Writes below the data folder, making folders as needed, and returns the full path.
    std::string WriteDataFile(const std::string& name, std::string_view text) const;

    const TemporaryFolder folder;
    const std::string dataDir = folder.Path();

private:
    void Record(LogLevel level, const std::string& line);

    std::optional<Engine> engine;
    std::vector<std::string> allowedErrors;
    std::vector<std::string> logLines;
};

} // namespace orsk
