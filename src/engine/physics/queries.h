#pragma once

#include "engine/physics/collider.h"

// Queries see the enabled colliders where they are now, also at speed 0.

namespace orsk {

inline constexpr int NoLimit = std::numeric_limits<int>::max();
inline constexpr LayerMask RayLayers = LayerMask::All().Without(Layer::IgnoreRays);

/// The colliders that touch the shape, the longest enabled first.
Snapshot<Collider> Overlap(const Shape& shape, LayerMask layers = LayerMask::All(), int limit = NoLimit);

/// The `T` (a component or an interface) on the object of each collider that touches the shape, once however many
/// of its object's colliders touch it, in the order of the first.
template <class T> Snapshot<T> Overlap(const Shape& shape, LayerMask layers = LayerMask::All(), int limit = NoLimit) {
    // A limit lets the search of a crowd stop early, so the colliders are asked for `limit` at first. Colliders
    // without a `T`, or several of one object's, may leave fewer than that: then twice as many are asked for, until
    // the search finds fewer colliders than it was asked for.
    for (int asked = limit;; asked = asked > NoLimit / 2 ? NoLimit : asked * 2) {
        Snapshot<T> found;
        const Snapshot<Collider> colliders = Overlap(shape, layers, asked);
        for (const Collider& collider : colliders) {
            if (T* match = collider.Get<T>()) {
                found.Add(*match);
            }
        }
        found.KeepFirstOfEach(limit);
        if (found.Count() >= limit || colliders.Count() < asked) {
            return found;
        }
    }
}

/// The colliders that touch the sphere, or the `T` on their objects, as above.
template <class T = Collider>
Snapshot<T> Overlap(Vec3 center, float radius, LayerMask layers = LayerMask::All(), int limit = NoLimit) {
    if constexpr (std::is_same_v<T, Collider>) {
        return Overlap(Shape::Sphere(center, radius), layers, limit);
    } else {
        return Overlap<T>(Shape::Sphere(center, radius), layers, limit);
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
