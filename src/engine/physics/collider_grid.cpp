#include "engine/physics/collider_grid.h"

namespace orsk {

void ColliderGrid::Add(Collider& collider) {
    collider.grid = this;
    collider.memberSlot = Count(members);
    members.push_back(&collider);
    Link(collider, Admit(collider.shape));
    Enlist(collider);
}

void ColliderGrid::Remove(Collider& collider) {
    Unlink(collider);
    members.back()->memberSlot = collider.memberSlot;
    members[collider.memberSlot] = members.back();
    members.pop_back();
    collider.grid = nullptr;
    byLife[collider.lifeSlot].collider = nullptr;
    if (++gaps > Max(16, Count(byLife) / 2)) {
        CloseGaps();
    }
}

void ColliderGrid::Refile(Collider& collider) {
    if (const int cell = Admit(collider.shape); cell != collider.cell) {
        Unlink(collider);
        Link(collider, cell);
    } else {
        Entry& entry = cells[cell][collider.cellSlot];
        entry.center = collider.shape.center;
        entry.reach = collider.shape.reach;
        entry.isBox = collider.shape.isBox;
    }
    byLife[collider.lifeSlot] = EntryOf(collider);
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
    std::vector<Entry>& entries = cells[cell];
    collider.cell = cell;
    collider.cellSlot = Count(entries);
    const Shape& shape = collider.shape;
    entries.push_back({shape.center, shape.reach, collider.life, &collider, shape.isBox});
}

void ColliderGrid::Unlink(Collider& collider) {
    std::vector<Entry>& entries = cells[collider.cell];
    Entry& last = entries.back();
    last.collider->cellSlot = collider.cellSlot;
    entries[collider.cellSlot] = last;
    entries.pop_back();
}

} // namespace orsk

namespace orsk {

/// Lives only grow, so a new collider goes last; one that moves in from another grid keeps its place in the order.
void ColliderGrid::Enlist(Collider& collider) {
    const Entry& entry = EntryOf(collider);
    if (byLife.empty() || byLife.back().life < entry.life) {
        collider.lifeSlot = Count(byLife);
        byLife.push_back(entry);
        return;
    }
    const auto place = byLife.insert(std::ranges::lower_bound(byLife, entry.life, {}, &Entry::life), entry);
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
