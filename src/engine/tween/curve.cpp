/*
 * Evaluates a function given by keys: it finds the two keys around a time and blends their values,
 * in a straight line or with a slope at each key. Loading or saving goes through `Fields`, which
 * rejects keys out of order because the search relies on it.
 */
#include "engine/tween/curve.h"

#include "engine/data/archive.h"

#include <algorithm>

namespace orsk {
namespace {

float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

/// The harmonic mean of the slopes on either side, which is what keeps the curve from overshooting.
float Tangent(const std::vector<Vec2>& keys, int index) {
    if (index == 0 || index == Count(keys) - 1) {
        return 0;
    }
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or a level stretch the tangent is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float Curve::At(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // The first key later than `time`, so the pair used below is never of zero width, even where
    // keys share a time.
    const auto next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin());
    if (next == 0 || next == Count(keys)) {
        return next == 0 ? keys.front().y : keys.back().y;
    }
    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float t = InverseLerp(from.x, to.x, time);
    if (!smooth) {
        return Lerp(from.y, to.y, t);
    }
    // Together these make a cubic Hermite curve: `SmoothStep` is the part with level ends, and
    // `bend` adds the two tangents.
    const float bend = Tangent(keys, next - 1) * (1 - t) - Tangent(keys, next) * t;
    return SmoothStep(from.y, to.y, t) + bend * t * (1 - t) * (to.x - from.x);
}

void Curve::Fields(Archive& a) {
    a("keys", keys)("smooth", smooth);
    if (!std::ranges::is_sorted(keys, {}, &Vec2::x)) {
        a.Fail("the times of the keys must rise");
    }
}

} // namespace orsk
