#pragma once

#include "engine/physics/collider.h"

// Queries see the enabled colliders where they are now, also at speed 0.

namespace orsk {

inline constexpr int NoLimit = std::numeric_limits<int>::max();
inline constexpr LayerMask RayLayers = LayerMask::All().Without(Layer::IgnoreRays);

/// The colliders that touch the shape, the longest enabled first.
Snapshot<Collider> Overlap(const Shape& shape, LayerMask layers = LayerMask::All(), int limit = NoLimit);

/// The colliders that touch the sphere, or the `T` (a component or an interface) on the object of each that has one.
template <class T = Collider>
Snapshot<T> Overlap(Vec3 center, float radius, LayerMask layers = LayerMask::All(), int limit = NoLimit) {
    if constexpr (std::is_same_v<T, Collider>) {
        return Overlap(Shape::Sphere(center, radius), layers, limit);
    } else {
        Snapshot<T> found;
        for (const Collider& collider : Overlap(Shape::Sphere(center, radius), layers)) {
            if (T* match = found.Count() < limit ? collider.Get<T>() : nullptr) {
                found.Add(*match);
            }
        }
        return found;
    }
}

/// Where a ray enters a collider, which way the surface faces there, and how far along the ray that is.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The first collider that the ray enters. One that holds the ray's origin is passed over.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Infinity, LayerMask layers = RayLayers);
/// Every collider that the ray enters, the nearest first.
std::vector<RayHit> CastRayThrough(const Ray& ray, float maxDistance = Infinity, LayerMask layers = RayLayers);

} // namespace orsk
