/*
 * Builds a table of running lengths along the curve, then uses it to turn a distance into a place
 * on the curve. `Evaluate` takes places, where 1.5 is midway between the second and third points
 * in parameter, not in length.
 */
#include "engine/math/spline.h"

#include <algorithm>

namespace orsk {
namespace {

/// How many chords measure the stretch between two points.
constexpr int Chords = 16;

} // namespace

Spline::Spline(std::vector<Vec3> through) : points(std::move(through)) {
    Vec3 previous = Evaluate(0);
    // Entry `i` is the length up to place `i / Chords`, starting with 0. No points leave the table
    // empty.
    for (int i = 0; i <= (Count(points) - 1) * Chords; ++i) {
        const Vec3 point = Evaluate(static_cast<float>(i) / Chords);
        lengths.push_back(Length() + Distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::AtDistance(float distance) const {
    const auto next = static_cast<int>(std::ranges::upper_bound(lengths, distance) - lengths.begin());
    if (next == 0 || next == Count(lengths)) {
        return next == 0 ? Evaluate(0) : points.back();
    }
    // The distance lies at or past entry `next - 1` and before entry `next`, so the two differ.
    // With lengths 0, 1, 3 and distance 2, the place is 1.5 / 16.
    return Evaluate((static_cast<float>(next - 1) + InverseLerp(lengths[next - 1], lengths[next], distance)) / Chords);
}

Vec3 Spline::DirectionAt(float share) const {
    constexpr float Span = 0.05f;
    const float distance = Clamp01(share) * Length();
    return (AtDistance(distance + Span) - AtDistance(distance - Span)).Normalized();
}

std::vector<Vec3> Spline::Sample(int count) const {
    std::vector<Vec3> samples(Max(count, 0));
    for (int i = 0; i < count; ++i) {
        // A single sample lands on the start.
        samples[i] = At(static_cast<float>(i) / static_cast<float>(Max(count - 1, 1)));
    }
    return samples;
}

Vec3 Spline::Evaluate(float place) const {
    if (points.empty()) {
        return {};
    }
    const int index = FloorToInt(place);
    // Beyond either end, the end point is repeated.
    const auto point = [&](int offset) { return points[Clamp(index + offset, 0, Count(points) - 1)]; };
    const float t = place - static_cast<float>(index);
    const Vec3 bend = (point(1) - point(-1)) * (1 - t) - (point(2) - point(0)) * t;
    // `bend` fades to 0 at both points, so the curve passes through them.
    return Lerp(point(0), point(1), SmoothStep(0, 1, t)) + bend * (t * (1 - t) / 2);
}

} // namespace orsk
