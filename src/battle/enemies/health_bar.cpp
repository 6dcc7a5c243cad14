/*
 * Draws a bar whose trail is worked out from the time of the last change, so nothing has to be
 * updated each frame.
 */
#include "battle/enemies/health_bar.h"

#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "widgets/kit/paint.h"

namespace orsk {

namespace {

constexpr float TrailDelay = 0.1f;
constexpr float TrailSeconds = 0.5f;

} // namespace

float HealthBar::Trail() const {
    return Lerp(trailStart, value, Eased(Ease::OutQuad, (Time::Now() - changedAt - TrailDelay) / TrailSeconds));
}

void HealthBar::SetValue(float share) {
    // Read before the value changes, so a second loss continues from where the pale part has
    // drained to.
    const float trail = Trail();
    value = Clamp01(share);
    trailStart = Max(trail, value);
    changedAt = Time::Now();
}

void HealthBar::Draw(DrawList& list) const {
    PaintGroove(list, DrawnRect());
    if (const float trail = Trail(); trail > value) {
        PaintFill(list, DrawnRect(), trail, Lit(fillColor, 0.8f));
    }
    PaintFill(list, DrawnRect(), value, fillColor);
}

} // namespace orsk
