#pragma once

#include "engine/scene/singleton.h"

#include <optional>

namespace orsk {

/// The cells of the ground on which agents may walk. A level adds one; with none, agents walk straight.
class WalkableArea final : public Singleton<WalkableArea> {
public:
    /// Covers `ground` (x and z) with square cells, asking `isWalkable` about the centre of each.
    WalkableArea(Rect ground, float cellSide, const std::function<bool(Vec3)>& isWalkable);

    bool IsWalkable(Vec3 point) const;
    /// The point itself when it is walkable, or when nothing is.
    Vec3 NearestWalkable(Vec3 point) const;
    /// The corners of a short way, without `from` and at its height. It ends at `to`, or as near as can be reached.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const {
        std::vector<Vec3> corners;
        FindPath(from, to, corners);
        return corners;
    }
    /// The same in place of what `corners` held, so that a walker that is sent on and on keeps its storage.
    void FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

private:
    static constexpr int Blocked = -1;

    int CellAt(Vec2 point) const;
    Vec2 CenterOf(int cell) const;
    bool IsOpen(int column, int row) const;
    template <class Visit> void ForNeighbours(int cell, Visit visit) const;
    void NumberIslands();
    /// On the given island, or on any.
    Vec2 Nearest(Vec2 point, std::optional<int> island) const;
    bool IsClear(Vec2 from, Vec2 to) const;
    /// Leaves the way in `scratch.way`.
    void Search(int start, int goal) const;

    Vec2 origin;
    float side;
    int columns;
    int rows;
    /// For each cell, `Blocked` or a number that it shares with all the cells that can be reached from it.
    std::vector<int> islands;

    /// What a search works in, kept from one to the next so that finding a way allocates nothing.
    struct Scratch {
        /// A heap of (least whole cost, cell).
        std::vector<std::pair<float, int>> open;
        std::vector<float> cost;
        std::vector<int> towardsGoal;
        std::vector<Vec2> way;
    };
    mutable Scratch scratch;
};

} // namespace orsk
