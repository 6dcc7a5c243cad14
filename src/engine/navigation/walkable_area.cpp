/*
 * Splits a rectangle of ground into square cells and finds ways across them. The constructor marks
 * the blocked cells and numbers the connected islands, which lets FindPath move the goal onto the
 * start's island before it searches. A straight line is tried first; otherwise A* supplies cell
 * centres, of which only the needed corners are kept. Searches write to the shared `scratch`
 * although they are const, so calls to FindPath on one area must not overlap.
 */
#include "engine/navigation/walkable_area.h"

#include <algorithm>

namespace orsk {

// Columns and rows are rounded up, so the last cells may reach past the ground: a width of 10 with
// a side of 3 gives 4 columns. The initialisers build on each other and need the members declared
// in this order.
WalkableArea::WalkableArea(Rect ground, float cellSide, const std::function<bool(Vec3)>& isWalkable)
    : origin(ground.min), side(cellSide), columns(CeilToInt(ground.Width() / side)),
      rows(CeilToInt(ground.Height() / side)), islands(static_cast<std::size_t>(columns) * rows) {
    for (int cell = 0; cell < Count(islands); ++cell) {
        // 0 stands for open but not yet numbered, which is what NumberIslands looks for.
        islands[cell] = isWalkable(Vec3::FromXZ(CenterOf(cell))) ? 0 : Blocked;
    }
    NumberIslands();
}

bool WalkableArea::IsWalkable(Vec3 point) const { return CellAt(point.XZ()) != Blocked; }

Vec3 WalkableArea::NearestWalkable(Vec3 point) const { return Vec3::FromXZ(Nearest(point.XZ(), {}), point.y); }

void WalkableArea::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    const Vec2 start = Nearest(from.XZ(), {});
    const int startCell = CellAt(start);
    // Nearest hands the point back unchanged when no cell is open, so a blocked start here means
    // that there is nowhere to walk, and the path stays empty.
    if (startCell == Blocked) {
        return;
    }
    // Holding the goal to the start's island is what lets Search run without a test for failure.
    const Vec2 goal = Nearest(to.XZ(), islands[startCell]);
    // A start off the walkable cells is first led back onto them, so the nearest walkable point
    // becomes a corner of its own.
    if (start != from.XZ()) {
        corners.push_back(Vec3::FromXZ(start, from.y));
    }
    if (!IsClear(start, goal)) {
        Search(startCell, CellAt(goal));
        std::vector<Vec2>& way = scratch.way;
        way.push_back(goal);
        // Pull the way taut: keep only the points that hide the next one.
        Vec2 corner = start;
        // If `corner` sees way[3] but not way[4], way[3] becomes the next corner. The goal was put
        // last in the way so that it is tested too; it is added to the corners after the loop.
        for (int i = 0; i + 1 < Count(way); ++i) {
            if (!IsClear(corner, way[i + 1])) {
                corner = way[i];
                corners.push_back(Vec3::FromXZ(corner, from.y));
            }
        }
    }
    corners.push_back(Vec3::FromXZ(goal, from.y));
}

/// `Blocked` where one cannot stand.
int WalkableArea::CellAt(Vec2 point) const {
    // Rounding down, not towards zero, gives a point just before the origin column -1, which
    // IsOpen rejects, where truncation would give column 0.
    const int column = FloorToInt((point.x - origin.x) / side);
    const int row = FloorToInt((point.y - origin.y) / side);
    return IsOpen(column, row) ? row * columns + column : Blocked;
}

Vec2 WalkableArea::CenterOf(int cell) const {
    const auto [row, column] = std::div(cell, columns);
    return origin + Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} * side;
}

bool WalkableArea::IsOpen(int column, int row) const {
    // The bounds come first because they guard the index into `islands`.
    return column >= 0 && column < columns && row >= 0 && row < rows && islands[row * columns + column] != Blocked;
}

/// A diagonal step may not cut a corner.
template <class Visit> void WalkableArea::ForNeighbours(int cell, Visit visit) const {
    const auto [row, column] = std::div(cell, columns);
    for (int y = row - 1; y <= row + 1; ++y) {
        for (int x = column - 1; x <= column + 1; ++x) {
            // For a diagonal step the last two tests cover the cells on either side of it; for a
            // straight one they fall on the target and on the cell itself. The rule is the same in
            // both directions, so islands are mutual and Search may run backwards from the goal.
            if ((x != column || y != row) && IsOpen(x, y) && IsOpen(x, row) && IsOpen(column, y)) {
                visit(y * columns + x);
            }
        }
    }
}

// Floods outwards from each cell that is still 0. A cell is numbered as it joins the frontier, so
// it joins only once.
void WalkableArea::NumberIslands() {
    std::vector<int> frontier;
    int island = 0;
    const auto claim = [&](int cell) {
        if (islands[cell] == 0) {
            islands[cell] = island;
            frontier.push_back(cell);
        }
    };
    for (int cell = 0; cell < Count(islands); ++cell) {
        // The number rises for every cell, claimed or not, so islands have distinct numbers above
        // 0, but with gaps between them.
        ++island;
        claim(cell);
        while (!frontier.empty()) {
            const int reached = frontier.back();
            frontier.pop_back();
            ForNeighbours(reached, claim);
        }
    }
}

Vec2 WalkableArea::Nearest(Vec2 point, std::optional<int> island) const {
    const auto fits = [&](int cell) { return island ? islands[cell] == *island : islands[cell] != Blocked; };
    if (const int cell = CellAt(point); cell != Blocked && fits(cell)) {
        return point;
    }
    // Slightly less than half a side keeps the candidate off the cell's edge, where rounding could
    // place it in a neighbour. With a side of 1 it stays 0.05 inside.
    const float inset = side * 0.45f;
    Vec2 nearest = point;
    float best = Infinity;
    for (int cell = 0; cell < Count(islands); ++cell) {
        if (!fits(cell)) {
            continue;
        }
        const Vec2 center = CenterOf(cell);
        const Vec2 candidate{Clamp(point.x, center.x - inset, center.x + inset),
                             Clamp(point.y, center.y - inset, center.y + inset)};
        if (const float distance = (candidate - point).SqrLength(); distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

/// Walks the cells that the line crosses.
bool WalkableArea::IsClear(Vec2 from, Vec2 to) const {
    const Vec2 start = (from - origin) / side;
    const Vec2 end = (to - origin) / side;
    const auto crossing = [](int line, int last, float begin, float finish) {
        // Gives the fraction of the line at which it leaves this column or row. From 0.5 to 2.5,
        // column 0 ends at (1 - 0.5) / 2 = 0.25. Infinity in the last one leaves the remaining
        // steps to the other axis.
        return line == last ? Infinity : (static_cast<float>(last > line ? line + 1 : line) - begin) / (finish - begin);
    };
    const int lastColumn = FloorToInt(end.x);
    const int lastRow = FloorToInt(end.y);
    for (int column = FloorToInt(start.x), row = FloorToInt(start.y); IsOpen(column, row);) {
        if (column == lastColumn && row == lastRow) {
            return true;
        }
        // On a tie, where the line runs through a cell's corner, the row changes first, and the
        // cell entered that way must be open as well.
        if (crossing(column, lastColumn, start.x, end.x) < crossing(row, lastRow, start.y, end.y)) {
            column += lastColumn > column ? 1 : -1;
        } else {
            row += lastRow > row ? 1 : -1;
        }
    }
    return false;
}

/// A* between two cells of one island. The way is the centres of the cells on it.
void WalkableArea::Search(int start, int goal) const {
    auto& [open, cost, towardsGoal, way] = scratch;
    const auto push = [&open](float total, int cell) {
        open.emplace_back(total, cell);
        // `std::greater` turns the heap round, so the entry with the least total is at the front.
        std::ranges::push_heap(open, std::greater());
    };
    open.clear();
    cost.assign(islands.size(), Infinity);
    towardsGoal.assign(islands.size(), Blocked);

    // Searching from the goal leaves the links pointing the way to walk.
    cost[goal] = 0;
    push(0, goal);
    // There is no test for an empty heap: both cells must be open and on one island, or the front
    // would be read when nothing is left.
    while (open.front().second != start) {
        const int cell = open.front().second;
        std::ranges::pop_heap(open, std::greater());
        open.pop_back();
        ForNeighbours(cell, [&](int next) {
            // A cell may be in the heap several times. An outdated entry does no harm, since
            // expanding it again finds nothing cheaper. The straight distance to `start` never
            // exceeds the real one, so the way is the shortest over the cells.
            if (const float total = cost[cell] + Distance(CenterOf(cell), CenterOf(next)); total < cost[next]) {
                cost[next] = total;
                towardsGoal[next] = cell;
                push(total + Distance(CenterOf(next), CenterOf(start)), next);
            }
        });
    }

    way.clear();
    // The goal's own link stays `Blocked`, as nothing is cheaper than its cost of 0, and that ends
    // the walk.
    for (int cell = start; cell != Blocked; cell = towardsGoal[cell]) {
        way.push_back(CenterOf(cell));
    }
}

} // namespace orsk
