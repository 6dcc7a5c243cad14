/*
 * Maps progress from 0 to 1 onto an eased value. Each family is written only as its "in" form, and
 * the "out" and "in-out" forms are made by mirroring and halving it.
 */
#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace orsk {
namespace {

// `Ease` lists each family as in, out and in-out, in this order.
enum class Family { Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };

/// A ball dropped from 0 that comes to rest at 1.
float Bounce(float t) {
    // In this scale the arcs meet the value 1 at 1, 2, 2.5 and 2.75, where the ball touches down.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 2) {
        return x < 1 ? arc(0, 0) : arc(1.5f, 0.75f);
    }
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    case Family::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float overshoot) {
    // The ends are settled first because some formulas miss them: `Expo` at 0 would give 2^-10.
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    // `OutCubic` has index 7: 7 / 3 = 2 is `Cubic`, and 7 % 3 = 1 is the "out" form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / 3), x, overshoot); };
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace orsk
