#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace orsk {

/// A smooth path through points (Catmull-Rom), measured so that it can be walked at an even pace.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<Vec3> through);

    const std::vector<Vec3>& Points() const { return points; }
    float Length() const { return lengths.empty() ? 0 : lengths.back(); }
    /// `share` of the length, from 0 to 1.
    Vec3 At(float share) const { return AtDistance(share * Length()); }
    Vec3 AtDistance(float distance) const;
    Vec3 DirectionAt(float share) const;
    /// Evenly spaced, both ends included.
    std::vector<Vec3> Sample(int count) const;

private:
    /// The whole part of `place` counts the points.
    Vec3 Evaluate(float place) const;

    std::vector<Vec3> points;
    std::vector<float> lengths;
};

} // namespace orsk
