/*
 * Plays tower building as it happens in a level: a card starts a placement, a node takes the
 * tower, the pause and the first wave react, and the panel or a drag changes things afterwards.
 * The placement tests share the level's singletons, such as the grid and the time scale, whereas
 * the first grid test builds a small scene of its own to check exact cells.
 */
#include "battle/cards/reward_cards.h"
#include "battle/level/input_manager.h"
#include "battle/towers/placement/grid_manager.h"
#include "battle/towers/tower_panel.h"
#include "battle/towers/tower_test.h"
#include "core/time/time_scale_manager.h"
#include "engine/render/mesh_renderer.h"

namespace orsk {
namespace {

using PlacementTest = TowerTest;
using driver::Player;

TEST_F(PlacementTest, TheFirstTowerEndsThePauseAndCallsTheFirstWaveOnce) {
    int calls = 0;
    // The flag is cleared and the listener added before the first tower, so that the call it sets
    // off is counted; the second tower must add none.
    WaveManager::Instance()->WaveAlreadyCalled = false;
    WaveManager::Instance()->OnWaveCalled.Add(*this, [&] { ++calls; });
    Builder().nodes.front()->nodeInteractionComponent->Interact();
    EXPECT_TRUE(FindAll<Tower>().IsEmpty());

    TimeScaleManager::Instance()->PauseGame();
    const Tower& tower = Build("Archer");
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_EQ(tower.Position(), tower.currentNode->Position());
    EXPECT_FALSE(Builder().HasPendingRewardTower());
    Build("Bomber");
    EXPECT_EQ(calls, 1);
}

TEST_F(PlacementTest, ACardThatCannotBeBuiltNeverLeavesTheGamePaused) {
    // Tries a card while paused, then checks that the game runs again, no placement is left open
    // and no tower was added. It serves for a type without a prefab, one with no equipped
    // instance, and a level without a free node.
    const auto pick = [&](const std::string& type) {
        const int towers = FindAll<Tower>().Count();
        TimeScaleManager::Instance()->PauseGame();
        Builder().EnableTowerPlacementFromReward(type);
        Step(2);
        EXPECT_GT(Time::Scale(), 0) << type;
        EXPECT_FALSE(Builder().IsPlacing());
        EXPECT_EQ(FindAll<Tower>().Count(), towers);
    };
    AllowError("Tower prefab not found");
    pick("Barrack");
    AllowError("No equipped tower instance found for 'OrbTower'");
    pick("OrbTower");

    // A locked node is one that is not shown yet: it counts for nothing.
    Builder().nodes.back()->object.SetActive(false);
    // This loop can end only if HasFreeNode passes over the hidden node.
    while (Builder().HasFreeNode()) {
        Build("Archer");
    }
    EXPECT_FALSE(Assets::Get<TowerRewardSO>("BuildArcher").IsEligible());
    pick("Archer");
    player.Tap("ArcherTower");
    EXPECT_TRUE(TowerUIController::Instance()->IsOpen());
}

TEST_F(PlacementTest, ThePanelFollowsTapsClosesByItselfAndDestroysOnlyItsTower) {
    const Ref archer = Build("Archer");
    const Ref bomber = Build("Bomber");
    // Kept now, because the bomber is gone by the time its node is compared.
    const Node& node = *bomber->currentNode;

    player.Tap("ArcherTower");
    EXPECT_EQ(Player::Read("TowerName"), "Archer Tower");
    EXPECT_TRUE(archer->rangeVisualizer->IsShowing());
    player.Tap("ArcherTower");
    EXPECT_FALSE(Player::Sees("TowerName"));
    player.Tap("ArcherTower");
    Advance(3.1f);
    EXPECT_FALSE(Player::Sees("DestroyTower"));
    EXPECT_FALSE(archer->rangeVisualizer->IsShowing());

    player.Tap("ArcherTower");
    player.Tap("BomberTower");
    player.Tap("DestroyTower");
    Step();
    EXPECT_TRUE(archer && !bomber);
    EXPECT_EQ(Build("Magic").currentNode, &node);

    TowerUIController::LockTowerInteractions(true);
    player.Tap("ArcherTower");
    EXPECT_FALSE(Player::Sees("TowerName"));
}

TEST_F(PlacementTest, ADraggedNodeSnapsToAFreeCellAndReturnsFromTheRoad) {
    const Node& node = *Builder().nodes.front();
    const GridManager& grid = *GridManager::Instance();
    const auto drag = [&](Vec3 to) {
        node.nodeDragComponent->OnBeginDrag();
        InputManager::OnDragUpdate(to);
        // The tint is read before the drag completes, as it tells whether a release here would be
        // accepted: green for yes, red for no.
        const Color shown = node.nodeVisualController->meshRenderer->material.tint;
        InputManager::OnDragComplete(to);
        Advance(0.5f);
        return shown;
    };

    const Vec3 free = grid.GridToWorld(grid.FindNearestFreeCell(grid.WorldToGrid(node.Position()), 3));
    EXPECT_EQ(drag(free + Vec3::Right * 0.4f), Color::Green);
    EXPECT_EQ(node.Position(), free);
    EXPECT_TRUE(grid.IsCellOccupied(grid.WorldToGrid(free)));

    EXPECT_EQ(drag(*LevelModifier::Instance()->GetRandomWaypoint()), Color::Red);
    EXPECT_TRUE(WasLogged("Cannot place node on path!"));
    EXPECT_EQ(node.Position(), free);
}

using GridTest = EngineTest;

TEST_F(GridTest, MapsPlacesToCellsAndMarksWhatIsInTheWay) {
    auto& grid = NewObject("Grid").Add<GridManager>();
    grid.pathWidth = 3;
    grid.pathSegmentsParent = NewObject("Path");
    grid.pathSegmentsParent->AddChild("Point", {1, 0, 1});
    grid.waterParent = NewObject("Water");
    grid.waterParent->AddChild("Pond", {21, 0, 1}).Add<BoxCollider>(Vec3{5, 1, 1});
    Step();

    // The grid spans 100 in 50 cells of 2, so 0 falls in (0 + 50) / 2 = 25. Height is ignored,
    // places outside are clamped to 0 and 49, and cell 0 is centred at -50 + 1 = -49.
    EXPECT_EQ(grid.WorldToGrid({0, 5, 0}), (GridCell{25, 25}));
    EXPECT_EQ(grid.WorldToGrid({1000, 0, -1000}), (GridCell{49, 0}));
    EXPECT_EQ(grid.GridToWorld({0, 0}), (Vec3{-49, 0, -49}));
    const auto marked = [&](GridManager::CellType type) {
        return std::ranges::count(GridManager::GetFilledCellsInRadius({25, 25}, 20), type,
                                  [&](GridCell cell) { return grid.GetCellType(cell); });
    };
    EXPECT_EQ(marked(GridManager::CellType::Path), 13);
    // The pond reaches from x = 18.5 to 23.5, touching columns 34 to 36, and from z = 0.5 to 1.5,
    // within row 25: three cells.
    EXPECT_EQ(marked(GridManager::CellType::Water), 3);
    // Cell {25, 25} is on the path, so a search that finds nothing free within 1 hands back its
    // start, while one of 3 gets past the road.
    EXPECT_EQ(grid.FindNearestFreeCell({25, 25}, 1), (GridCell{25, 25}));
    EXPECT_EQ(grid.FindNearestFreeCell({25, 25}, 3), (GridCell{23, 27}));
}

TEST_F(PlacementTest, ResizingTheGridMovesItsNodesOntoTheNewCells) {
    GridManager& grid = *GridManager::Instance();
    Node& node = *Builder().nodes.front();
    grid.OccupyCell(grid.FindNearestFreeCell(grid.WorldToGrid(node.Position()), 3), node);
    grid.SetCustomCellSize(3);
    // A size of 3 fits 33 whole times into 100, and the cells are then stretched to 100 / 33,
    // about 3.03, to fill the grid.
    EXPECT_FLOAT_EQ(grid.CellSizeX(), 100.f / 33);
    EXPECT_EQ(node.Position(), grid.SnapToGrid(node.Position()));
    EXPECT_EQ(grid.GetCellType(grid.WorldToGrid(node.Position())), GridManager::CellType::Occupied);
}

} // namespace
} // namespace orsk
