#pragma once

#include "engine/scene/system.h"

#include <cstdint>

namespace orsk {

/// One run of the application, with or without a window. Only one exists at a time, and all global state ends with it.
class Engine {
public:
    /// A longer stall is not caught up on: the game simply loses the time.
    static constexpr float LongestStep = 0.1f;

    explicit Engine(std::uint64_t seed);
    Engine(const Engine&) = delete;
    /// Gives the quit notice, then destroys everything.
    ~Engine();

    /// Runs one frame.
    void Step(float realSeconds);
};

} // namespace orsk
