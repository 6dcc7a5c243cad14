/*
 * Keeps a map of the ground in cells and decides where nodes may stand. At the start it marks
 * paths, obstacles and water from the scene; later, nodes take and give back cells through
 * `OccupyCell` and `FreeCell`. Two sparse maps hold the state, one with the type of each marked
 * cell and one with the node on it, and a cell is free only if both agree. Changing the cell size
 * moves the nodes onto the new cells.
 */
#include "battle/towers/placement/grid_manager.h"

#include "battle/towers/placement/node.h"
#include "engine/dev_commands.h"
#include "engine/effects/ground_mark.h"
#include "engine/physics/collider.h"

namespace orsk {
namespace {

constexpr int SearchRings = 3;
/// By `CellType`.
constexpr Color CellColors[] = {Color::Green.WithAlpha(0.3f), Color::Red, Color::Blue, Color::Cyan, Color::Black};

std::string Name(GridCell cell) { return Format("({0}, {1})", cell.x, cell.z); }

int CellAlong(float offCenter, float extent, float cellSize) {
    // Held just short of the far edge, so the index stays below the cell count. With an extent of
    // 100 and cells of 2, an offset of 0 gives cell 25, and one of 80 is cut to 99.999 and gives
    // 49.
    return FloorToInt(Clamp(offCenter + extent / 2, 0, extent - 0.001f) / cellSize);
}

} // namespace

void GridManager::Started() {
    // Later marks replace earlier ones, so where they overlap an obstacle wins over a path, and
    // water over both.
    RegisterPaths();
    RegisterObjects(obstaclesParent, CellType::Obstacle, "Obstacles registered to grid: {0}");
    RegisterObjects(waterParent, CellType::Water, "Water areas registered to grid: {0}");
    DevCommands::Add(*this, "Grid/Toggle overlay", [this] { ToggleOverlay(); });
    DevCommands::Add(*this, "Grid/Double cell size", [this] { DoubleCellSize(); });
    DevCommands::Add(*this, "Grid/Halve cell size", [this] { HalveCellSize(); });
}

void GridManager::RegisterPaths() {
    if (!pathSegmentsParent) {
        return;
    }
    // Turns the width into cells by their shorter side and rounds up, so a path is never marked
    // too thin. A width of 1 on cells of 2 still gives a radius of 1.
    const int radius = CeilToInt(pathWidth / Min(CellSizeX(), CellSizeZ()));
    for (const Object& point : pathSegmentsParent->Children()) {
        const GridCell cell = WorldToGrid(point.Position());
        SetCellType(cell, CellType::Path);
        MarkAdjacentCellsAs(cell, radius, CellType::Path);
    }
}

void GridManager::RegisterObjects(const Object* parent, CellType type, std::string_view report) {
    if (!parent || parent->ChildCount() == 0) {
        return;
    }
    for (const Object& child : parent->Children()) {
        if (child.IsActive()) {
            for (const GridCell cell : CalculateCellsForObject(child)) {
                SetCellType(cell, type);
            }
        }
    }
    Log::Info(report, parent->ChildCount());
}

GridCell GridManager::WorldToGrid(Vec3 worldPos) const {
    return {CellAlong(worldPos.x - gridOffset.x, gridWidth, CellSizeX()),
            CellAlong(worldPos.z - gridOffset.y, gridHeight, CellSizeZ())};
}

Vec3 GridManager::GridToWorld(GridCell cell) const {
    // The half puts the point in the middle of the cell: with 50 cells over a width of 100, cell
    // 25 lies at 1 from the centre. The height is always 0, so a caller that needs another has to
    // set it.
    return {gridOffset.x + (float(cell.x) + 0.5f) * CellSizeX() - gridWidth / 2, 0,
            gridOffset.y + (float(cell.z) + 0.5f) * CellSizeZ() - gridHeight / 2};
}

bool GridManager::IsValidGridPosition(GridCell cell) const {
    return cell.x >= 0 && cell.x < cellCountX && cell.z >= 0 && cell.z < cellCountZ;
}

GridManager::CellType GridManager::GetCellType(GridCell cell) const {
    const auto marked = cellTypes.find(cell);
    return marked == cellTypes.end() ? CellType::Empty : marked->second;
}

void GridManager::SetCellType(GridCell cell, CellType type) {
    // A cell with a node takes no type but `Empty`, and that does not remove the node. Cells
    // outside the grid are ignored without a warning, which lets areas marked near the edge reach
    // past it.
    if (type != CellType::Empty && occupiedCells.contains(cell)) {
        Log::Warning("Cell {0} is already occupied by a Node but attempting to set as {1}", Name(cell), type);
    } else if (IsValidGridPosition(cell)) {
        cellTypes[cell] = type;
    }
}

void GridManager::MarkAdjacentCellsAs(GridCell center, int radius, CellType type) {
    for (const GridCell cell : GetFilledCellsInRadius(center, radius)) {
        if (cell != center) {
            SetCellType(cell, type);
        }
    }
}

bool GridManager::IsCellOccupied(GridCell cell) const {
    // Both maps count, because a node's cell that was set to `Empty` still holds its node.
    return occupiedCells.contains(cell) || GetCellType(cell) != CellType::Empty;
}

void GridManager::OccupyCell(GridCell cell, Node& node) {
    if (IsCellPlaceable(cell)) {
        // The type and the node are entered together, and `FreeCell` removes them together.
        cellTypes[cell] = CellType::Occupied;
        occupiedCells[cell] = node;
    } else {
        Log::Warning("Cell {0} is not placeable", Name(cell));
    }
}

void GridManager::FreeCell(GridCell cell) {
    // Clears the type only if a node stood there, so freeing a path or water cell leaves its mark
    // alone.
    if (occupiedCells.erase(cell) > 0) {
        cellTypes.erase(cell);
    }
}

GridCell GridManager::FindNearestFreeCell(GridCell desiredCell, int maxRadius) const {
    // Searches ring by ring from the desired cell outwards, beginning with that cell itself. When
    // all rings fail, the cell it returns is one that was found unplaceable, so the result alone
    // does not prove that a place is free.
    for (int radius = 0; radius <= maxRadius; ++radius) {
        for (const GridCell cell : GetCellsInRadius(desiredCell, radius)) {
            if (IsCellPlaceable(cell)) {
                return cell;
            }
        }
    }
    Log::Warning("No free cell found near {0}", Name(desiredCell));
    return desiredCell;
}

std::vector<GridCell> GridManager::GetCellsInRadius(GridCell center, int radius) {
    std::vector<GridCell> cells;
    for (int i = -radius; i <= radius; ++i) {
        cells.push_back({center.x + i, center.z + radius});
        cells.push_back({center.x + i, center.z - radius});
    }
    // The rows above already include the corners, so the columns leave them out. Radius 1 gives 6
    // and 2 cells, 8 in all; radius 0 gives the centre twice.
    for (int i = 1 - radius; i < radius; ++i) {
        cells.push_back({center.x + radius, center.z + i});
        cells.push_back({center.x - radius, center.z + i});
    }
    return cells;
}

std::vector<GridCell> GridManager::GetFilledCellsInRadius(GridCell center, int radius) {
    std::vector<GridCell> cells;
    for (int i = -radius; i <= radius; ++i) {
        for (int j = -radius; j <= radius; ++j) {
            // Keeps a disc out of the square, the centre included: 5 cells for radius 1 and 13 for
            // radius 2.
            if (i * i + j * j <= radius * radius) {
                cells.push_back({center.x + i, center.z + j});
            }
        }
    }
    return cells;
}

std::vector<GridCell> GridManager::CalculateCellsForObject(const Object& placed) const {
    const Collider* collider = placed.Get<Collider>();
    const Bounds bounds = collider ? collider->WorldBounds() : Bounds::Around(placed.Position(), {});
    // Both corners are drawn in to the grid, so an object that lies outside still yields cells on
    // the edge. Without a collider the two corners coincide and give a single cell.
    const GridCell lower = WorldToGrid(bounds.min);
    const GridCell upper = WorldToGrid(bounds.max);
    std::vector<GridCell> cells;
    for (int x = lower.x; x <= upper.x; ++x) {
        for (int z = lower.z; z <= upper.z; ++z) {
            cells.push_back({x, z});
        }
    }
    return cells;
}

void GridManager::SetGridDimensions(float width, float height, int countX, int countZ) {
    gridWidth = width;
    gridHeight = height;
    // At least one cell each way, since the cell sizes are found by dividing by these counts.
    // Nodes are not moved here; `SetCellSize` does that afterwards.
    cellCountX = Max(countX, 1);
    cellCountZ = Max(countZ, 1);
}

void GridManager::SetCellSize(float newCellSize) {
    // Rounds to whole cells, so the size that results can differ from the one asked for: 3 on a
    // width of 100 gives 33 cells of about 3.03.
    SetGridDimensions(gridWidth, gridHeight, RoundToInt(gridWidth / newCellSize), RoundToInt(gridHeight / newCellSize));
    RecalculateAllNodePositions();
}

void GridManager::Resize(std::string_view verb, float newCellSize) {
    SetCellSize(newCellSize);
    Log::Info("Cell size {0} to {1}x{2}, Cell count: {3}x{4}", verb, CellSizeX(), CellSizeZ(), cellCountX, cellCountZ);
}

void GridManager::RecalculateAllNodePositions() {
    // The nodes' old marks must go before any is placed again, or they would block cells that are
    // now free. The exchange empties the member as well, and `OccupyCell` refills it while the
    // loop walks the former contents. If two nodes now fall on one cell, the later one gets a free
    // cell nearby.
    std::erase_if(cellTypes, [](const auto& mark) { return mark.second == CellType::Occupied; });
    for (const auto& [formerCell, node] : std::exchange(occupiedCells, {})) {
        const GridCell cell = FindNearestFreeCell(WorldToGrid(node->Position()), SearchRings);
        node->object.SetPosition(GridToWorld(cell).WithY(node->Position().y));
        OccupyCell(cell, *node);
    }
    Log::Info("Tüm node'ların pozisyonları güncellendi. Toplam: {0}", Count(occupiedCells));
}

void GridManager::ToggleOverlay() {
    // Forgets the overlay as it removes it, so the next call draws a new one. It shows the types
    // as they were when drawn and does not follow later changes.
    if (Object* shown = std::exchange(overlay, nullptr)) {
        shown->Destroy();
        return;
    }
    overlay = object.AddChild("Overlay");
    for (int x = 0; x < cellCountX; ++x) {
        for (int z = 0; z < cellCountZ; ++z) {
            // The type's number is the index, so the colours must keep the order of `CellType`,
            // and a new type needs a colour too.
            const Color color = CellColors[static_cast<int>(GetCellType({x, z}))];
            overlay->AddChild("Cell", GridToWorld({x, z})).Add<GroundMark>(CellSizeX() * 0.45f, color);
        }
    }
}

} // namespace orsk
