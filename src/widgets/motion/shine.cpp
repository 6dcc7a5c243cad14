/*
 * Runs a clock that wraps at the loop's length and writes the band's place and strength into the
 * paint of a box or, failing that, an image. Changing the state restarts the clock and clears the
 * band.
 */
#include "widgets/motion/shine.h"

#include "engine/ui/graphics.h"

namespace orsk {
namespace {

/// The `shineIntensity` at which the middle of the band is the pure colour.
constexpr float Dazzling = 5;

} // namespace

void ShineController::SetShineActive(bool isActive) {
    if (std::exchange(active, isActive) != isActive) {
        elapsed = 0;
        Paint(0);
    }
}

void ShineController::Update() {
    if (active) {
        elapsed = Repeat(elapsed + Time::RealDelta(), loopDuration);
        // By default the band shows at strength 0.5 for the first second of 10. After that its
        // position is past 1 and the strength is 0.
        Paint(elapsed < shineDuration ? shineIntensity / Dazzling : 0);
    }
}

void ShineController::Paint(float intensity) const {
    const Shine shine{
        .position = elapsed / shineDuration, .width = shineWidth, .intensity = intensity, .color = shineColor};
    if (Box* box = Get<Box>()) {
        box->paint.shine = shine;
    } else {
        Get<Image>()->paint.shine = shine;
    }
}

ShineController& AddShine(Object& graphic, float loopDuration) {
    auto& shine = graphic.Add<ShineController>();
    shine.loopDuration = loopDuration;
    return shine;
}

} // namespace orsk
