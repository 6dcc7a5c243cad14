#include "engine/physics/collider_grid.h"

namespace orsk {

void ColliderGrid::Add(Collider& collider) {
    collider.grid = this;
    collider.memberSlot = Count(members);
    members.push_back(&collider);
    Link(collider, Admit(collider.shape));
}

void ColliderGrid::Remove(Collider& collider) {
    Unlink(collider);
    members.back()->memberSlot = collider.memberSlot;
    members[collider.memberSlot] = members.back();
    members.pop_back();
    collider.grid = nullptr;
}

void ColliderGrid::Refile(Collider& collider) {
    if (const int cell = Admit(collider.shape); cell != collider.cell) {
        Unlink(collider);
        Link(collider, cell);
    }
}

/// The cell for a shape; searches widen to reach it there.
int ColliderGrid::Admit(const Shape& shape) {
    if (shape.reach > OversizeReach) {
        return OversizeCell;
    }
    largestReach = Max(largestReach, shape.reach);
    return CellAt(Line(shape.center.x), Line(shape.center.z));
}

void ColliderGrid::Link(Collider& collider, int cell) {
    collider.cell = cell;
    collider.previous = nullptr;
    collider.next = std::exchange(cells[cell], &collider);
    if (collider.next) {
        collider.next->previous = &collider;
    }
}

void ColliderGrid::Unlink(Collider& collider) {
    (collider.previous ? collider.previous->next : cells[collider.cell]) = collider.next;
    if (collider.next) {
        collider.next->previous = collider.previous;
    }
}

} // namespace orsk
