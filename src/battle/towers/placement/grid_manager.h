#pragma once

#include "engine/scene/singleton.h"

#include <map>

namespace orsk {

class Node;

/// A cell of the placement grid.
struct GridCell {
    int x = 0;
    int z = 0;

    auto operator<=>(const GridCell&) const = default;
};

/// Divides the ground into cells, and knows on which of them a node may stand.
class GridManager final : public Singleton<GridManager> {
public:
    enum class CellType { Empty, Occupied, Path, Water, Obstacle };

    /// The x and z of its centre.
    Vec2 gridOffset;
    /// Cells this near to a point of a path are path too.
    float pathWidth = 1;
    // The children of these are marked as it starts. Each is optional.
    Ref<Object> pathSegmentsParent;
    Ref<Object> obstaclesParent;
    Ref<Object> waterParent;

    float CellSizeX() const { return gridWidth / float(cellCountX); }
    float CellSizeZ() const { return gridHeight / float(cellCountZ); }

    /// A place outside the grid gives the nearest cell of its edge.
    GridCell WorldToGrid(Vec3 worldPos) const;
    Vec3 GridToWorld(GridCell cell) const;
    Vec3 SnapToGrid(Vec3 worldPos) const { return GridToWorld(WorldToGrid(worldPos)); }
    bool IsValidGridPosition(GridCell cell) const;

    CellType GetCellType(GridCell cell) const;
    void SetCellType(GridCell cell, CellType type);
    /// Leaves out the centre itself.
    void MarkAdjacentCellsAs(GridCell center, int radius, CellType type);
    bool IsCellPlaceable(GridCell cell) const { return IsValidGridPosition(cell) && !IsCellOccupied(cell); }
    /// By a node, a path, water or an obstacle.
    bool IsCellOccupied(GridCell cell) const;
    void OccupyCell(GridCell cell, Node& node);
    void FreeCell(GridCell cell);
    /// Gives the desired cell when none is free.
    GridCell FindNearestFreeCell(GridCell desiredCell, int maxRadius) const;

    /// A square ring.
    static std::vector<GridCell> GetCellsInRadius(GridCell center, int radius);
    static std::vector<GridCell> GetFilledCellsInRadius(GridCell center, int radius);
    /// The cells under its collider, or the one at its position.
    std::vector<GridCell> CalculateCellsForObject(const Object& placed) const;

    void SetGridDimensions(float width, float height, int countX, int countZ);
    /// As near as fits the grid a whole number of times.
    void SetCellSize(float newCellSize);
    void SetCustomCellSize(float newCellSize) { Resize("set", newCellSize); }
    void DoubleCellSize() { Resize("doubled", CellSizeX() * 2); }
    void HalveCellSize() { Resize("halved", CellSizeX() / 2); }
    void RecalculateAllNodePositions();

    /// Draws the cells over the ground, each in the colour of its type, or takes them away again.
    void ToggleOverlay();

private:
    void Started() override;
    void RegisterPaths();
    void RegisterObjects(const Object* parent, CellType type, std::string_view report);
    void Resize(std::string_view verb, float newCellSize);

    float gridWidth = 100;
    float gridHeight = 100;
    int cellCountX = 50;
    int cellCountZ = 50;
    std::map<GridCell, Ref<Node>> occupiedCells;
    std::map<GridCell, CellType> cellTypes;
    Ref<Object> overlay;
};

} // namespace orsk
