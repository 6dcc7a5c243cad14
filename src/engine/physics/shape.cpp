/*
 * Tells whether spheres and turned boxes overlap, which point of them is closest to another and
 * where a ray enters them. Box tests bring points and directions into the box's frame with the
 * inverse rotation and turn the answer back. A box has a bounding radius in `reach`, so one
 * distance check rules out distant pairs of either kind.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <array>

namespace orsk {
namespace {

constexpr std::array<Vec3, 3> Axes{Vec3::Right, Vec3::Up, Vec3::Forward};

/// How far a box reaches from its centre along a direction.
float ReachAlong(const Shape& box, Vec3 direction) {
    const Vec3 local = box.rotation.Inverse() * direction;
    return Dot(box.extents, {std::abs(local.x), std::abs(local.y), std::abs(local.z)});
}

// Boxes are apart if an axis separates them, and the three edges of each and their nine cross
// products are enough to try. A cross product need not have unit length, since both sides of the
// comparison scale alike, but nearly parallel edges give one close to zero, which is skipped.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const auto separates = [&](Vec3 axis) {
        return axis.SqrLength() > 1e-6f &&
               std::abs(Dot(b.center - a.center, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis);
    };
    return std::ranges::none_of(Axes, [&](Vec3 axis) {
        const Vec3 edge = a.rotation * axis;
        return separates(edge) || separates(b.rotation * axis) ||
               std::ranges::any_of(Axes, [&](Vec3 other) { return separates(Cross(edge, b.rotation * other)); });
    });
}

std::optional<Shape::Entry> EnterSphere(Vec3 center, float radius, const Ray& ray) {
    const float nearest = Dot(center - ray.origin, ray.direction);
    const float halfChordSquared = radius * radius - SqrDistance(ray.At(nearest), center);
    // With radius 1, a centre 5 ahead and the ray passing 0.6 beside it, the half chord squared is
    // 0.64 and the ray enters at 5 - 0.8 = 4.2. On a miss, Max keeps the root real until the next
    // check rejects it.
    const float distance = nearest - std::sqrt(Max(halfChordSquared, 0));
    if (halfChordSquared < 0 || distance < 0) {
        return std::nullopt;
    }
    return Shape::Entry{distance, (ray.At(distance) - center).Normalized()};
}

/// The ray is in the box's own frame.
std::optional<Shape::Entry> EnterBox(Vec3 extents, const Ray& ray) {
    Shape::Entry entry{-Infinity, {}};
    float exit = Infinity;
    // The ray is inside between the latest entry and the earliest exit over the three pairs of
    // faces. From -5 at pace 1, a pair at -1 and 1 gives entry 4 and exit 6.
    for (const Vec3 axis : Axes) {
        const float start = Dot(ray.origin, axis);
        const float pace = Dot(ray.direction, axis);
        const float farSide = std::copysign(Dot(extents, axis), pace);
        if (std::abs(pace) < 1e-8f) {
            // A ray parallel to two faces never crosses them: it either runs outside them and
            // misses, or they set no limit.
            exit = std::abs(start) > std::abs(farSide) ? -Infinity : exit;
            continue;
        }
        if (const float distance = (-farSide - start) / pace; distance > entry.distance) {
            entry = {distance, pace > 0 ? -axis : axis};
        }
        exit = Min(exit, (farSide - start) / pace);
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace

bool Shape::Overlaps(const Shape& other) const {
    if (SqrDistance(center, other.center) > (reach + other.reach) * (reach + other.reach)) {
        return false;
    }
    if (isBox == other.isBox) {
        return !isBox || BoxesOverlap(*this, other);
    }
    const Shape& sphere = isBox ? other : *this;
    const Shape& box = isBox ? *this : other;
    return SqrDistance(box.ClosestPoint(sphere.center), sphere.center) <= sphere.reach * sphere.reach + 1e-8f;
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    if (!isBox) {
        return MoveTowards(center, point, reach);
    }
    const Vec3 local = rotation.Inverse() * (point - center);
    return center + rotation * Vec3{Clamp(local.x, -extents.x, extents.x), Clamp(local.y, -extents.y, extents.y),
                                    Clamp(local.z, -extents.z, extents.z)};
}

std::optional<Shape::Entry> Shape::Enter(const Ray& ray, float margin) const {
    if (!isBox) {
        return EnterSphere(center, reach + margin, ray);
    }
    const Quat inverse = rotation.Inverse();
    auto entry = EnterBox(extents + Vec3::All(margin), {inverse * (ray.origin - center), inverse * ray.direction});
    if (entry) {
        entry->normal = rotation * entry->normal;
    }
    return entry;
}

Bounds Shape::Enclosure() const {
    const Vec3 half =
        isBox ? Vec3{ReachAlong(*this, Vec3::Right), ReachAlong(*this, Vec3::Up), ReachAlong(*this, Vec3::Forward)}
              : Vec3::All(reach);
    return {center - half, center + half};
}

} // namespace orsk
