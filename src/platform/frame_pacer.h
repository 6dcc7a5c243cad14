#pragma once

#include <cstdint>

namespace orsk {

/// Keeps the frames to a rate by sleeping, never by spinning.
class FramePacer {
public:
    FramePacer();

    /// Sleeps until the next frame is due, and returns the real seconds since the last one.
    float WaitForFrame(int framesPerSecond);

private:
    std::int64_t lastFrame;
    std::int64_t due;
};

} // namespace orsk
