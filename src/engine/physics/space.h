#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider_grid.h"
#include "engine/physics/queries.h"
#include "engine/scene/system.h"

#include <deque>

namespace orsk {

/// Keeps the enabled colliders, flies the bodies and reports the contacts. Internal to the engine.
class Space final : public System {
public:
    Space() : System(Phase::Physics) {}

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Invalidate(Collider& collider);
    void Add(Body& body) { bodies.emplace_back(body); }

    Snapshot<Collider> Overlap(const Shape& shape, LayerMask layers, int limit);
    /// The nearest first; good until the next cast.
    const std::vector<RayHit>& CastRay(Ray ray, float maxDistance, LayerMask layers);

    void Step() override;

private:
    /// One collider hearing of another.
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> lives;
        Ref<Collider> listener;
        Ref<Collider> other;
        /// How far a body had flown in this step when they met.
        float distance;
    };

    /// A collider, after its life.
    using Found = std::pair<std::uint64_t, Collider*>;

    /// Files the colliders that have changed.
    void Refresh();
    Snapshot<Collider> FirstInOrder(const Shape& shape, int limit);
    ColliderGrid& GridFor(Layer layer, LayerMask hears);
    void FlyBodies();
    void Sweep(Collider& mover, Vec3 travel);
    void FindContacts(const ColliderGrid& listeners, const ColliderGrid& others);
    void Note(Collider& listener, Collider& other, float distance = Infinity);
    void Report();
    static void Raise(const Contact& contact, ColliderEvent<Collider&> Collider::* event);

    std::deque<ColliderGrid> grids;
    std::vector<Collider*> stale;
    std::vector<Ref<Body>> bodies;
    std::uint64_t lives = 0;

    // Members only so that their storage is kept from frame to frame.
    std::vector<Contact> contacts;
    std::vector<Contact> earlierContacts;
    std::vector<Contact> changes;
    std::vector<Found> found;
    std::vector<const ColliderGrid*> searched;
    std::vector<std::size_t> cursors;
    std::vector<RayHit> hits;
};

} // namespace orsk
