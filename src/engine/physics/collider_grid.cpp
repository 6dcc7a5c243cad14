/*
 * Sorts colliders into wrapping cells and keeps a second copy of their entries in the order of
 * life, so that a search can go either way. `members`, `entries` and `byLife` change together, and
 * the slots written into each collider find it in them without a search. The cells are lists
 * linked by index through `entries`, so a collider must be unlinked before its entry moves or its
 * cell changes.
 */
#include "engine/physics/collider_grid.h"

namespace orsk {

void ColliderGrid::Add(Collider& collider) {
    collider.grid = this;
    collider.memberSlot = Count(members);
    members.push_back(&collider);
    const Shape& shape = collider.shape;
    entries.push_back({shape.center, shape.reach, collider.life, &collider, shape.isBox});
    Link(collider, Admit(shape));
    Enlist(collider);
}

void ColliderGrid::Remove(Collider& collider) {
    Unlink(collider);
    // The last member fills the hole, so places stay dense. Removing place 2 of 5 moves place 4 to
    // 2, points its neighbours there and then drops the old copy at the end.
    if (collider.memberSlot != Count(members) - 1) {
        MoveLast(collider.memberSlot);
    }
    members.pop_back();
    entries.pop_back();
    collider.grid = nullptr;
    // The gap keeps its life, so `byLife` stays sorted for Enlist. Among 100 entries the 51st gap
    // has them closed, among 20 the 17th.
    byLife[collider.lifeSlot].collider = nullptr;
    if (++gaps > Max(16, Count(byLife) / 2)) {
        CloseGaps();
    }
}

void ColliderGrid::Refile(Collider& collider) {
    Entry& entry = entries[collider.memberSlot];
    entry.center = collider.shape.center;
    entry.reach = collider.shape.reach;
    entry.isBox = collider.shape.isBox;
    // Admit runs even if the cell stays the same, because a grown shape must raise `largestReach`
    // or searches would miss it.
    if (const int cell = Admit(collider.shape); cell != collider.cell) {
        Unlink(collider);
        Link(collider, cell);
    }
    byLife[collider.lifeSlot] = entry;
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
    const int place = collider.memberSlot;
    Entry& entry = entries[place];
    collider.cell = cell;
    entry.previous = -1;
    entry.next = std::exchange(heads[cell], place);
    if (entry.next >= 0) {
        entries[entry.next].previous = place;
    }
    ++sizes[collider.cell];
}

void ColliderGrid::Unlink(const Collider& collider) {
    const Entry& entry = entries[collider.memberSlot];
    (entry.previous >= 0 ? entries[entry.previous].next : heads[collider.cell]) = entry.next;
    if (entry.next >= 0) {
        entries[entry.next].previous = entry.previous;
    }
    --sizes[collider.cell];
}

void ColliderGrid::MoveLast(int place) {
    Collider& moved = *members.back();
    members[place] = &moved;
    moved.memberSlot = place;
    Entry& entry = entries[place] = entries.back();
    (entry.previous >= 0 ? entries[entry.previous].next : heads[moved.cell]) = place;
    if (entry.next >= 0) {
        entries[entry.next].previous = place;
    }
}

/// Lives only grow, so a new collider goes last; one that moves in from another grid keeps its place in the order.
void ColliderGrid::Enlist(Collider& collider) {
    const Entry& entry = EntryOf(collider);
    if (byLife.empty() || byLife.back().life < entry.life) {
        collider.lifeSlot = Count(byLife);
        byLife.push_back(entry);
        return;
    }
    const auto place = byLife.insert(std::ranges::lower_bound(byLife, entry.life, {}, &Entry::life), entry);
    // Everything behind the new entry has shifted by one, so the slots are written again from
    // there, the new collider's included.
    for (auto later = place; later != byLife.end(); ++later) {
        if (later->collider) {
            later->collider->lifeSlot = static_cast<int>(later - byLife.begin());
        }
    }
}

void ColliderGrid::CloseGaps() {
    std::erase_if(byLife, [](const Entry& entry) { return !entry.collider; });
    for (int i = 0; i < Count(byLife); ++i) {
        byLife[i].collider->lifeSlot = i;
    }
    gaps = 0;
}

} // namespace orsk
