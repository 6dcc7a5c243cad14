#pragma once

#include "engine/physics/collider.h"

#include <array>
#include <cmath>
#include <span>

namespace orsk {

/// The colliders that share a layer and hear of the same layers, filed by where they stand. Internal to the engine.
///
/// Each is in the one cell that holds its centre, and a search widens by the reach of the largest. The cells wrap
/// round, so the world has no edge. A cell keeps what a search reads of its members side by side, so that a search
/// through a crowd touches only the colliders that it finds. The same is also kept in the order of their lives, for
/// a search that wants only the first few of a crowd.
class ColliderGrid {
public:
    ColliderGrid(Layer ofLayer, LayerMask heard) : layer(ofLayer), hears(heard) { heads.fill(-1); }

    /// A member as a search sees it.
    struct Entry {
        Vec3 center;
        float reach;
        std::uint64_t life;
        Collider* collider;
        bool isBox;
        /// The members before and after it in its cell, by their places among the members, or -1.
        int previous = -1;
        int next = -1;
    };

    const Layer layer;
    const LayerMask hears;

    const std::vector<Collider*>& Members() const { return members; }
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// After its shape has changed.
    void Refile(Collider& collider);

    static bool Touches(const Shape& shape, const Entry& entry) {
        const float reach = shape.reach + entry.reach;
        return SqrDistance(shape.center, entry.center) <= reach * reach &&
               ((!shape.isBox && !entry.isBox) || shape.Overlaps(entry.collider->shape));
    }

    /// Every member, the longest enabled first. A member that has left is a gap, with no collider.
    std::span<const Entry> InOrderOfLife() const { return byLife; }
    /// How many a search of the shape would test.
    int CountNear(const Shape& shape) const {
        int near = 0;
        return ForNearCells(shape, [&](int cell) { near += sizes[cell]; }) ? near : Count(members);
    }

    /// Visits every member that overlaps the shape.
    template <class Visit> void ForOverlapping(const Shape& shape, Visit visit) const {
        ForOverlappingEntries(shape, [&](const Entry& entry) { visit(*entry.collider); });
    }

    /// The same, with what the grid keeps of each.
    template <class Visit> void ForOverlappingEntries(const Shape& shape, Visit visit) const {
        const auto test = [&](const Entry& entry) {
            if (Touches(shape, entry)) {
                visit(entry);
            }
        };
        const auto testCell = [&](int cell) {
            for (int member = heads[cell]; member >= 0; member = entries[member].next) {
                test(entries[member]);
            }
        };
        if (!ForNearCells(shape, testCell)) {
            std::ranges::for_each(entries, test);
        }
    }

private:
    /// False when there are fewer members than cells to search.
    template <class Visit> bool ForNearCells(const Shape& shape, Visit visit) const {
        const float reach = shape.reach + largestReach;
        const float across = 2 * reach / CellSide + 1;
        if (across >= Side - 1 || across * across >= static_cast<float>(members.size())) {
            return false;
        }
        // Only the cells that the circle around the search reaches, row by row.
        const int lastRow = Line(shape.center.z + reach);
        for (int row = Line(shape.center.z - reach); row <= lastRow; ++row) {
            const float south = (static_cast<float>(row) - Bias) * CellSide;
            const float gap = Max(0.f, Max(south - shape.center.z, shape.center.z - (south + CellSide)));
            const float half = std::sqrt(Max(0.f, reach * reach - gap * gap)) + Margin;
            const int lastColumn = Line(shape.center.x + half);
            for (int column = Line(shape.center.x - half); column <= lastColumn; ++column) {
                visit(CellAt(column, row));
            }
        }
        visit(OversizeCell);
        return true;
    }

    static constexpr int Side = 32;
    static constexpr float CellSide = 4;
    /// Holds those that would widen every search too much.
    static constexpr int OversizeCell = Side * Side;
    static constexpr float OversizeReach = 2 * CellSide;

    // The bias lets truncation round down.
    static constexpr float Bias = 1 << 14;
    /// Covers what rounding loses at the edge of a circle.
    static constexpr float Margin = 0.01f;

    static int Line(float coordinate) {
        return static_cast<int>(Min(Max(0.f, coordinate / CellSide + Bias), 2 * Bias));
    }
    static int CellAt(int column, int row) { return row % Side * Side + column % Side; }

    const Entry& EntryOf(const Collider& collider) const { return entries[collider.memberSlot]; }
    int Admit(const Shape& shape);
    void Link(Collider& collider, int cell);
    void Unlink(const Collider& collider);
    /// Fills a place that a member has left with the last member.
    void MoveLast(int place);
    void Enlist(Collider& collider);
    void CloseGaps();

    std::vector<Collider*> members;
    /// A copy of each member's entry, in the order of lives. Its links to the cells mean nothing here. A member that
    /// has left is a gap until there are enough of them to close.
    std::vector<Entry> byLife;
    int gaps = 0;
    /// In the order of `members`. A cell is a list through them, so that moving allocates nothing.
    std::vector<Entry> entries;
    std::array<int, OversizeCell + 1> heads;
    std::array<int, OversizeCell + 1> sizes{};
    float largestReach = 0;
};

} // namespace orsk
