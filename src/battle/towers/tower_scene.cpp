/*
 * Turns a level's map data into objects: managers first, then numbered build nodes and fixed
 * turrets, and last the grid and the panel. Nodes and road points are hung under parents that the
 * level's layout owns, so that layout has to exist already. The grid receives roads and obstacles
 * as child objects, but water as marked cells.
 */
#include "battle/towers/tower_scene.h"

#include "battle/towers/kinds/shotgun_tower.h"
#include "battle/towers/placement/grid_manager.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/placement/node.h"
#include "battle/towers/tower_panel.h"
#include "battle/towers/tower_upgrades.h"
#include "battle/waves/level_modifier.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "widgets/landscape/level_map.h"

namespace orsk {
namespace {

void BuildGrid(const LevelMap& map, const LevelModifier& layout) {
    auto& grid = NewObject("Grid").Add<GridManager>();
    grid.pathSegmentsParent = layout.PathSegmentsParent;
    if (!map.roads.empty()) {
        // The first road sets the one width that the grid has, whatever the others measure: a road
        // 6 wide gives 3.
        grid.pathWidth = map.roads.front().width / 2;
    }
    for (const MapRoad& road : map.roads) {
        for (const RoadPoint& point : road.points) {
            layout.PathSegmentsParent->AddChild("Segment", point.position);
        }
    }

    grid.obstaclesParent = grid.object.AddChild("Obstacles");
    for (const MapObstacle& obstacle : map.obstacles) {
        Object& footprint = grid.obstaclesParent->AddChild("Obstacle", obstacle.position);
        footprint.layer = Layer::IgnoreRays;
        // Disabled, the collider takes no part in collisions and only records how far the obstacle
        // reaches.
        footprint.Add<SphereCollider>(obstacle.radius).SetEnabled(false);
    }
    // Rivers wind, so they are marked cell by cell.
    for (GridCell cell; grid.IsValidGridPosition(cell); cell = {cell.x + 1, 0}) {
        // Walks one column along z until the grid ends; the outer step then goes to the next x and
        // back to z 0.
        for (; grid.IsValidGridPosition(cell); ++cell.z) {
            if (map.DistanceToWater(grid.GridToWorld(cell)) < 0) {
                grid.SetCellType(cell, GridManager::CellType::Water);
            }
        }
    }
}

} // namespace

void BuildTowers(const LevelMap& map) {
    LevelModifier& layout = *LevelModifier::Instance();
    Object& managers = NewObject("Towers");
    managers.Add<TowerUpgradeRegistry>();
    managers.Add<UpgradeTowerRewardRunTimeController>().levelUpEffect = Assets::Get<Effect>("Sparkle");
    auto& builder = managers.Add<InstantiateTower>();

    for (const MapNode& place : map.nodes) {
        Node& node = AddNode(*layout.PlayerNodesParent, Format("Node {0}", Count(builder.nodes) + 1), place.position);
        // A locked place is still made, numbered and listed, only switched off, so the numbers of
        // the nodes after it do not shift.
        node.object.SetActive(!place.locked);
        builder.nodes.emplace_back(node);
    }
    for (const MapSpot& spot : map.spots) {
        if (spot.kind == SpotKind::Turret) {
            Instantiate(Assets::Get<ShotgunTowerTemplate>("ShotgunTower"), spot.position);
        }
    }
    BuildGrid(map, layout);
    BuildTowerPanel();
}

} // namespace orsk
