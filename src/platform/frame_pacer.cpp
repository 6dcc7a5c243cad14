#include "platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace orsk {
namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
/// What a target of 0 or less, "as fast as the device likes", comes to.
constexpr int FastestRate = 240;

std::int64_t Now() { return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

} // namespace

FramePacer::FramePacer() : lastFrame(Now()), due(lastFrame) {}

float FramePacer::WaitForFrame(int framesPerSecond) {
    // Counting from the last deadline keeps the average exact; a late frame is not made up for.
    due = std::max(due + NanosecondsPerSecond / (framesPerSecond > 0 ? framesPerSecond : FastestRate), Now());
    std::this_thread::sleep_for(std::chrono::nanoseconds(due - Now()));
    const std::int64_t now = Now();
    return float(now - std::exchange(lastFrame, now)) / NanosecondsPerSecond;
}

} // namespace orsk
