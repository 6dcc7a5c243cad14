/*
 * Tells whether a window position lies on the interface, either asked afresh or from an answer
 * kept for a short interval. The kept answer, its time and the interval are one state shared by
 * the callers of a run.
 */
#include "core/common/pointer_over_ui.h"

#include "engine/application.h"
#include "engine/time/time.h"
#include "engine/ui/interface.h"

namespace orsk::UIHelper {

namespace {

constexpr float EdgePixels = 10;
constexpr float ShortestInterval = 0.01f;

struct Throttle {
    bool isOverUILastFrame = false;
    double lastCheckTime = 0;
    float uiCheckInterval = 0.05f;
};

} // namespace

bool IsPointerOverUIElement(Vec2 position) {
    const Vec2 rest = App().screenSize - position;
    return std::min({position.x, position.y, rest.x, rest.y}) > EdgePixels && Interface::Covers(position);
}

bool IsPointerOverUIThrottled(Vec2 position, bool forceCheck) {
    Throttle& throttle = PerRun<Throttle>();
    // The position is not compared: within the interval, 0.05 by default, a new position gets the
    // old one's answer unless forceCheck is set.
    if (forceCheck || Time::PreciseNow() - throttle.lastCheckTime >= throttle.uiCheckInterval) {
        throttle.lastCheckTime = Time::PreciseNow();
        throttle.isOverUILastFrame = IsPointerOverUIElement(position);
    }
    return throttle.isOverUILastFrame;
}

void SetUICheckInterval(float interval) { PerRun<Throttle>().uiCheckInterval = Max(interval, ShortestInterval); }

} // namespace orsk::UIHelper
