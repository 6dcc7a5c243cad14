#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace orsk {

/// A sphere or a turned box in the world.
struct Shape {
    Vec3 center;
    /// A sphere's radius, or that of the sphere around a box.
    float reach = 0;
    bool isBox = false;
    Vec3 extents;
    Quat rotation;

    static Shape Sphere(Vec3 center, float radius) { return {center, radius}; }
    static Shape Box(Vec3 center, Vec3 size, Quat rotation = {}) {
        return {center, size.Length() / 2, true, size / 2, rotation};
    }

    struct Entry {
        float distance;
        Vec3 normal;
    };

    bool Overlaps(const Shape& other) const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Where a ray of unit direction enters the shape, grown by `margin`. A ray from inside never enters.
    std::optional<Entry> Enter(const Ray& ray, float margin = 0) const;
    Bounds Enclosure() const;
};

} // namespace orsk
