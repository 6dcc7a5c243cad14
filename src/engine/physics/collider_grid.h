#pragma once

#include "engine/physics/collider.h"

#include <array>

namespace orsk {

/// The colliders that share a layer and hear of the same layers, filed by where they stand. Internal to the engine.
///
/// Each is in the one cell that holds its centre, and a search widens by the reach of the largest. The cells wrap
/// round, so the world has no edge.
class ColliderGrid {
public:
    ColliderGrid(Layer ofLayer, LayerMask heard) : layer(ofLayer), hears(heard) {}

    const Layer layer;
    const LayerMask hears;

    const std::vector<Collider*>& Members() const { return members; }
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// After its shape has changed.
    void Refile(Collider& collider);

    /// Visits every member that overlaps the shape.
    template <class Visit> void ForOverlapping(const Shape& shape, Visit visit) const {
        const auto test = [&](Collider& member) {
            const float reach = shape.reach + member.shape.reach;
            const bool spheres = !shape.isBox && !member.shape.isBox;
            if (SqrDistance(shape.center, member.shape.center) <= reach * reach &&
                (spheres || shape.Overlaps(member.shape))) {
                visit(member);
            }
        };
        const auto testCell = [&](int cell) {
            for (Collider* member = cells[cell]; member; member = member->next) {
                test(*member);
            }
        };

        const float reach = shape.reach + largestReach;
        const float across = 2 * reach / CellSide + 1;
        if (across >= Side - 1 || across * across >= static_cast<float>(members.size())) {
            std::ranges::for_each(members, [&](Collider* member) { test(*member); });
            return;
        }
        const int lastRow = Line(shape.center.z + reach);
        const int lastColumn = Line(shape.center.x + reach);
        for (int row = Line(shape.center.z - reach); row <= lastRow; ++row) {
            for (int column = Line(shape.center.x - reach); column <= lastColumn; ++column) {
                testCell(CellAt(column, row));
            }
        }
        testCell(OversizeCell);
    }

private:
    static constexpr int Side = 32;
    static constexpr float CellSide = 4;
    /// Holds those that would widen every search too much.
    static constexpr int OversizeCell = Side * Side;
    static constexpr float OversizeReach = 2 * CellSide;

    static int Line(float coordinate) {
        // The bias lets truncation round down.
        constexpr float Bias = 1 << 14;
        return static_cast<int>(Min(Max(0.f, coordinate / CellSide + Bias), 2 * Bias));
    }
    static int CellAt(int column, int row) { return row % Side * Side + column % Side; }

    int Admit(const Shape& shape);
    void Link(Collider& collider, int cell);
    void Unlink(Collider& collider);

    std::vector<Collider*> members;
    std::array<Collider*, OversizeCell + 1> cells{};
    float largestReach = 0;
};

} // namespace orsk
