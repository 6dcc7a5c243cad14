/*
 * Files enabled colliders into one grid per pair of layer and heard layers, answers overlap and
 * ray queries from those grids, and turns overlaps into exit, enter and stay events. Changes only
 * mark a collider as stale, and Refresh files them before anything reads the grids. A step flies
 * and sweeps the bodies, searches the grids against each other, and reports the difference from
 * the contacts of the step before. Lives tie this together: they order results, identify contacts
 * and show whether a collider is still the one that was noted.
 */
#include "engine/physics/space.h"

#include "engine/scene/walk_ahead.h"

namespace orsk {
namespace {

/// Going through the order of lives tests about `limit * all / near` colliders, and searching the cells `near`. In a
/// crowd, timed both ways, a collider tested costs about the same in either: the cells' lists are shorter to test but
/// are followed from place to place, and what they find must still be put in order.
constexpr double WalkInOrder = 1;

} // namespace

// Each enabling gets a new, higher life, and 0 means not enabled. The collider has no grid until
// the next Refresh.
void Space::Add(Collider& collider) {
    collider.life = ++lives;
    Invalidate(collider);
}

void Space::Remove(Collider& collider) {
    collider.life = 0;
    if (collider.staleSlot >= 0) {
        // The place is emptied, not erased, because the other stale colliders remember theirs by
        // index.
        stale[std::exchange(collider.staleSlot, -1)] = nullptr;
    }
    if (collider.grid) {
        collider.grid->Remove(collider);
    }
}

// However often a collider changes between two refreshes, it is listed once and filed once.
void Space::Invalidate(Collider& collider) {
    if (collider.staleSlot < 0) {
        collider.staleSlot = Count(stale);
        stale.push_back(&collider);
    }
}

void Space::Refresh() {
    for (int i = 0; i < Count(stale); ++i) {
        WalkAhead(stale, i);
        Collider* collider = stale[i];
        if (!collider) {
            continue;
        }
        collider->staleSlot = -1;
        collider->shape = collider->WorldShape();
        const Layer layer = collider->object.layer;
        // One that does not listen gets an empty mask, so it is never searched for as a listener
        // but can still be heard. Its own `touches`, if set, replaces what its layer would hear.
        const LayerMask hears = collider->listens ? collider->touches.value_or(ContactsOf(layer)) : LayerMask();
        ColliderGrid* grid = collider->grid;
        if (grid && grid->layer == layer && grid->hears == hears) {
            grid->Refile(*collider);
            continue;
        }
        // A changed layer or mask means another grid. The life stays the same, so the collider
        // keeps its rank in the results.
        if (grid) {
            grid->Remove(*collider);
        }
        GridFor(layer, hears).Add(*collider);
    }
    stale.clear();
}

// Colliders hold pointers to their grids. These stay valid because a deque does not move its
// elements when one is added at the end.
ColliderGrid& Space::GridFor(Layer layer, LayerMask hears) {
    const auto grid = std::ranges::find_if(
        grids, [&](const ColliderGrid& candidate) { return candidate.layer == layer && candidate.hears == hears; });
    return grid != grids.end() ? *grid : grids.emplace_back(layer, hears);
}

Snapshot<Collider> Space::Overlap(const Shape& shape, LayerMask layers, int limit) {
    Refresh();
    searched.clear();
    int near = 0;
    int all = 0;
    for (const ColliderGrid& grid : grids) {
        if (layers.Has(grid.layer)) {
            searched.push_back(&grid);
            near += grid.CountNear(shape);
            all += Count(grid.InOrderOfLife());
        }
    }
    // A tower in a crowd wants the first few of many. When they are thick on the ground, going through all in the
    // order of their lives finds those sooner than putting the many that are near in order.
    const bool crowded = static_cast<double>(near) * near > WalkInOrder * limit * all;
    // With 200 near among 1000 and a limit of 3, 40000 exceeds 3000, and about 15 tests in order
    // of life replace 200. With 20 near, 400 does not, and the cells are searched. The product is
    // taken in doubles, as it could overflow an int.
    if (limit < NoLimit && crowded) {
        return FirstInOrder(shape, limit);
    }

    found.clear();
    for (const ColliderGrid* grid : searched) {
        grid->ForOverlappingEntries(
            shape, [this](const ColliderGrid::Entry& entry) { found.emplace_back(entry.life, entry.collider); });
    }
    // Only as many are put in order as are still wanted.
    Snapshot<Collider> result;
    // With a limit of 5 and 40 found, the five lowest lives are brought forward and sorted. If two
    // of those are doomed, the next round picks two more from the other 35.
    for (auto next = found.begin(); next != found.end() && result.Count() < limit;) {
        const auto last = next + std::min<std::ptrdiff_t>(limit - result.Count(), found.end() - next);
        std::ranges::nth_element(next, last, found.end(), {}, &Found::first);
        std::ranges::sort(next, last, {}, &Found::first);
        for (; next != last; ++next) {
            if (!next->second->IsDoomed()) {
                result.Add(*next->second);
            }
        }
    }
    return result;
}

/// Merges the grids' orders of life, and stops at the limit.
Snapshot<Collider> Space::FirstInOrder(const Shape& shape, int limit) {
    Snapshot<Collider> result;
    const auto take = [&](const ColliderGrid::Entry& entry) {
        // The collider is checked first, because a gap has none and Touches follows the pointer
        // when a box is involved.
        if (entry.collider && ColliderGrid::Touches(shape, entry) && !entry.collider->IsDoomed()) {
            result.Add(*entry.collider);
        }
        return result.Count() < limit;
    };
    if (searched.size() == 1) {
        // The loop of a crowd's search, kept tight.
        for (const ColliderGrid::Entry& entry : searched.front()->InOrderOfLife()) {
            const float reach = shape.reach + entry.reach;
            if (SqrDistance(shape.center, entry.center) <= reach * reach && !take(entry)) {
                break;
            }
        }
        return result;
    }
    // Each cursor marks how far its grid's order has been read. Every round takes the lowest life
    // under the cursors, so the result is ordered across grids without a sort. Gaps still have
    // their lives and are passed over in `take`.
    cursors.assign(searched.size(), 0);
    for (bool more = true; more;) {
        const ColliderGrid::Entry* oldest = nullptr;
        std::size_t from = 0;
        for (std::size_t i = 0; i < searched.size(); ++i) {
            const auto order = searched[i]->InOrderOfLife();
            if (cursors[i] < order.size() && (!oldest || order[cursors[i]].life < oldest->life)) {
                oldest = &order[cursors[i]];
                from = i;
            }
        }
        if (!oldest) {
            break;
        }
        ++cursors[from];
        more = take(*oldest);
    }
    return result;
}

const std::vector<RayHit>& Space::CastRay(Ray ray, float maxDistance, LayerMask layers) {
    Refresh();
    // Enter expects a unit direction, and this also makes `maxDistance` and the hit distances
    // plain lengths, whatever length the caller's direction had.
    ray.direction = ray.direction.Normalized();
    hits.clear();
    for (const ColliderGrid& grid : grids) {
        if (!layers.Has(grid.layer) || ray.direction == Vec3::Zero) {
            continue;
        }
        for (Collider* collider : grid.Members()) {
            const auto entry = collider->shape.Enter(ray);
            if (entry && entry->distance <= maxDistance && !collider->IsDoomed()) {
                hits.push_back({collider, ray.At(entry->distance), entry->normal, entry->distance});
            }
        }
    }
    // Hits at equal distance go by life, so their order does not depend on that of the grids.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->life); });
    return hits;
}

void Space::Step() {
    // While time stands still the contacts are left untouched, so a pause causes no exits and no
    // second enters afterwards.
    if (Time::Delta() == 0) {
        Refresh();
        return;
    }
    // The last step's contacts are already sorted by Report, as the comparison there needs. The
    // clearing must come before FlyBodies, whose sweeps note the first contacts of this step.
    std::swap(contacts, earlierContacts);
    contacts.clear();
    FlyBodies();
    Refresh();
    for (const ColliderGrid& listeners : grids) {
        for (const ColliderGrid& others : grids) {
            if (listeners.hears.Has(others.layer)) {
                FindContacts(listeners, others);
            }
        }
    }
    Report();
}

void Space::FlyBodies() {
    std::erase_if(bodies, [](Body* body) { return !body || !(body->listed = body->IsActiveAndEnabled()); });
    for (Body* body : bodies) {
        if (body->kinematic) {
            continue;
        }
        const Vec3 start = body->Position();
        body->Fly(Time::Delta());
        if (auto* collider = body->Get<Collider>(); collider && collider->life != 0) {
            // Sweep reads the mover's shape and grid, so changes from the flight must be filed
            // first. A collider just enabled gets its grid here.
            Refresh();
            Sweep(*collider, body->Position() - start);
        }
    }
}

/// A box is swept as the sphere inside it.
void Space::Sweep(Collider& mover, Vec3 travel) {
    const Shape& shape = mover.shape;
    // A box with extents 1, 0.2 and 0.5 is swept with radius 0.2.
    const float radius = shape.isBox ? Min(shape.extents.x, Min(shape.extents.y, shape.extents.z)) : shape.reach;
    const float length = travel.Length();
    const Ray way{shape.center - travel, travel.Normalized()};
    const Shape start = Shape::Sphere(way.origin, radius);
    for (const ColliderGrid& grid : grids) {
        const bool hears = mover.grid->hears.Has(grid.layer);
        const bool isHeard = grid.hears.Has(mover.grid->layer);
        if (!hears && !isHeard) {
            continue;
        }
        // One sphere around the middle of the way covers all of it: for a travel of 6 and a radius
        // of 0.5 it has radius 3.5. The exact test follows for what it finds.
        grid.ForOverlapping(Shape::Sphere(way.At(length / 2), length / 2 + radius), [&](Collider& other) {
            // Enter finds nothing for a ray that starts inside, so what the mover touched at the
            // start is met at distance 0.
            const auto entry = other.shape.Overlaps(start) ? Shape::Entry{} : other.shape.Enter(way, radius);
            if (!entry || entry->distance > length) {
                return;
            }
            if (hears) {
                Note(mover, other, entry->distance);
            }
            if (isHeard) {
                Note(other, mover, entry->distance);
            }
        });
    }
}

/// Searches from the rarer side: a thousand sensors that wait for one castle cost one search.
void Space::FindContacts(const ColliderGrid& listeners, const ColliderGrid& others) {
    // Both branches note the same pairs, listener first. When a grid is searched against itself,
    // each pair turns up from both ends and gives one contact each way.
    if (listeners.Members().size() <= others.Members().size()) {
        for (Collider* listener : listeners.Members()) {
            others.ForOverlapping(listener->shape, [&](Collider& other) { Note(*listener, other); });
        }
    } else {
        for (Collider* other : others.Members()) {
            listeners.ForOverlapping(other->shape, [&](Collider& listener) { Note(listener, *other); });
        }
    }
}

void Space::Note(Collider& listener, Collider& other, float distance) {
    // Colliders of one object do not hear each other. This also drops the mover itself, which its
    // own sweep can find.
    if (&listener.object != &other.object) {
        contacts.push_back({{listener.life, other.life}, listener, other, distance});
    }
}

void Space::Report() {
    // A pair may be noted by a sweep at 2.5 and again by the overlap search at Infinity. The
    // nearer sorts first, and `unique` keeps the first.
    std::ranges::sort(contacts, {}, [](const Contact& contact) { return std::pair(contact.lives, contact.distance); });
    contacts.erase(std::ranges::unique(contacts, {}, &Contact::lives).begin(), contacts.end());

    const auto forEachOnlyIn = [this](const auto& these, const auto& those, auto event) {
        changes.clear();
        std::ranges::set_difference(these, those, std::back_inserter(changes), {}, &Contact::lives, &Contact::lives);
        // A shot meets what it reached first, first.
        std::ranges::sort(changes, {}, [](const Contact& contact) {
            return std::tuple(contact.lives.first, contact.distance, contact.lives.second);
        });
        std::ranges::for_each(changes, [&](const Contact& contact) { Raise(contact, event); });
    };
    // If the earlier pairs were (1,2) and (1,3) and now there are (1,3) and (1,4), then (1,2)
    // exits and (1,4) enters. Both present pairs get a stay, so a new contact has its enter and
    // its stay in the same step.
    forEachOnlyIn(earlierContacts, contacts, &Collider::OnExit);
    forEachOnlyIn(contacts, earlierContacts, &Collider::OnEnter);
    for (const Contact& contact : contacts) {
        Raise(contact, &Collider::OnStay);
    }
}

/// An earlier handler may have disabled, destroyed or pooled and reused either side.
void Space::Raise(const Contact& contact, ColliderEvent<Collider&> Collider::* event) {
    // A disabled collider has life 0 and a reused one has a new life, so neither matches the life
    // that was noted. A pair therefore gets no exit event when one side was taken out of the
    // space.
    const auto lasts = [](const Collider* collider, std::uint64_t life) {
        return collider && collider->life == life && !collider->IsDoomed();
    };
    if (lasts(contact.listener, contact.lives.first) && lasts(contact.other, contact.lives.second)) {
        (*contact.listener.*event)(*contact.other);
    }
}

Snapshot<Collider> Overlap(const Shape& shape, LayerMask layers, int limit) {
    return PerRun<Space>().Overlap(shape, layers, limit);
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    // The list belongs to the space and the next cast overwrites it, so the caller gets a copy of
    // the hit.
    const std::vector<RayHit>& hits = PerRun<Space>().CastRay(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> CastRayThrough(const Ray& ray, float maxDistance, LayerMask layers) {
    return PerRun<Space>().CastRay(ray, maxDistance, layers);
}

} // namespace orsk
