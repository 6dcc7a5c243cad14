/*
 * Checks the rules for level maps on a small sound map that is spoiled in one way at a time, then
 * holds the shipped maps to geometric limits: even roads, ground without holes, scenery clear of
 * play and a bounded drawing cost. The loops name the current map with SCOPED_TRACE, so a failure
 * tells which one broke a limit.
 */
#include "engine/navigation/walkable_area.h"
#include "engine/render/world_list.h"
#include "support/content_test.h"
#include "widgets/landscape/ground.h"
#include "widgets/landscape/landscape.h"
#include "widgets/landscape/level_map.h"
#include "widgets/landscape/scenery.h"

namespace orsk {
namespace {

using LandscapeTest = ContentTest;

/// What is wrong with a sound map, a straight road with one node, once `spoil` has been at it.
std::string FaultsAfter(const std::function<void(LevelMap&)>& spoil) {
    // The road runs along z = 0 from x = -40 to the castle at x = 36, with the node 5 to its side.
    LevelMap map;
    map.roads = {{.pathID = "A", .through = {{-40, 0}, {0, 0}, {36, 0}}}};
    map.castles = {{.position = {36, 0, 0}}};
    map.nodes = {{.position = {0, 0, 5}}};
    spoil(map);
    // Comes after the change and before Check, so the map is judged as spoiled.
    map.Loaded();
    Problems problems;
    map.Check(problems);
    std::string faults;
    for (const std::string& line : problems.lines) {
        faults += line;
    }
    // Empty for a sound map; otherwise the faults run together in one text that callers search for
    // a phrase.
    return faults;
}

TEST_F(LandscapeTest, RefusesMapsThatCannotBePlayed) {
    // Adds a second node beside the one at (0, 5). At (3, 5) it is 3 away from that node and
    // overlaps it; at (10, 3) it is too near the road, and at (10, 9) too far from it.
    const auto nodeAt = [](float x, float z) { return [=](LevelMap& map) { map.nodes.push_back({{x, 0, z}}); }; };
    const std::pair<const char*, std::function<void(LevelMap&)>> cases[] = {
        {"does not reach a castle", [](LevelMap& map) { map.roads[0].through.back() = {20, 0}; }},
        {"misses the gate", [](LevelMap& map) { map.roads.push_back({"B", {{36, -30}, {36, 0}}}); }},
        {"two roads are called", [](LevelMap& map) { map.roads.push_back(MapRoad(map.roads[0])); }},
        {"no road leads", [](LevelMap& map) { map.castles.push_back({{-20, 0, 15}}); }},
        {"in the water", [](LevelMap& map) { map.water.push_back({{{0, 8}}, 3}); }},
        {"is not on a road", [](LevelMap& map) { map.spots.push_back({SpotKind::EnemySlowArea, {9, 0, 9}}); }},
        {"overlaps", nodeAt(3, 5)},
        {"is on a road", nodeAt(10, 3)},
        {"too far", nodeAt(10, 9)},
        {"off the screen", nodeAt(-47, 0)},
        {"under the interface", nodeAt(0, 21)},
        {"under the interface", nodeAt(-38, -18)},
    };
    // The untouched map must have no faults, or the cases below could find their phrase without
    // the change that should cause it.
    EXPECT_EQ(FaultsAfter([](LevelMap&) {}), "");
    for (const auto& [fault, spoil] : cases) {
        EXPECT_NE(FaultsAfter(spoil).find(fault), std::string::npos) << fault;
    }
}

TEST_F(LandscapeTest, RoadsRunEvenlyToAGateAndTheHeroCanReachThem) {
    for (const LevelMap& map : Assets::All<LevelMap>()) {
        SCOPED_TRACE(map.AssetName());
        WalkableArea& area = AddWalkableArea(SceneRoot(), map);
        for (const MapRoad& road : map.roads) {
            for (int i = 1; i < Count(road.points); ++i) {
                const Vec3 step = road.points[i].position - road.points[i - 1].position;
                EXPECT_NEAR(step.Length(), MapRoad::Spacing, 0.15f);
                // A dot product above 0.8 lets the stored direction differ from the actual step by
                // at most about 37 degrees.
                EXPECT_GT(Dot(step.Normalized(), road.points[i].direction), 0.8f);
            }
            const MapCastle& castle = map.castles[road.castle];
            // The road stops about half a unit outside the castle's radius, not at its centre.
            EXPECT_NEAR(Distance(road.points.back().position, castle.position), MapCastle::Radius + 0.5f, 0.2f);
            // The path's last point is checked, so a path that stops short of the attack point
            // fails.
            EXPECT_LT(Distance(area.FindPath(map.heroSpawn, castle.attackPoint).back(), castle.attackPoint), 1);
        }
        area.object.Destroy();
        Step();
    }
}

TEST_F(LandscapeTest, GroundHasNoHolesAndIsLevelWhereTheGameIsPlayed) {
    for (const LevelMap& map : Assets::All<LevelMap>()) {
        SCOPED_TRACE(map.AssetName());
        const GroundMeshes ground = ShapeGround(map, 2.5f);
        double covered = 0;
        for (const Mesh* mesh : {&ground.lowland, &ground.highland, &ground.water}) {
            for (std::size_t i = 0; i < mesh->vertices.size(); i += 3) {
                const MeshVertex* v = &mesh->vertices[i];
                // Half the upward part of the cross product is the triangle's area seen from
                // above. It has a sign, so a triangle that faces down takes area away.
                covered += Cross(v[1].position - v[0].position, v[2].position - v[0].position).y / 2;
            }
        }
        // Allows 1.00 to 1.10 times the map's area. Less would mean a hole, while the margin above
        // leaves room for some overlap or overhang.
        EXPECT_NEAR(covered / (map.GroundArea().Width() * map.GroundArea().Height()), 1.05, 0.05);
        for (const MeshVertex& vertex : ground.highland.vertices) {
            // A distance above 0 lies outside the played area, so no highland may reach into it.
            ASSERT_GT(map.DistanceToPlay(vertex.position), 0);
        }
    }
}

TEST_F(LandscapeTest, SceneryKeepsOffPlayAndWithinItsBudget) {
    for (const LevelMap& map : Assets::All<LevelMap>()) {
        SCOPED_TRACE(map.AssetName());
        for (const Prop& prop : ScatterScenery(map)) {
            // Only props marked as detail may stand where the game is played.
            ASSERT_TRUE(prop.detail || map.DistanceToPlay(prop.pose.position) > 0);
        }
        WorldList list;
        list.Begin(map.view.CameraPose(), {50, 50}, 0);
        // Draws into a list made for this map alone, so the counts below do not add up over the
        // maps.
        NewObject("Landscape").Add<Landscape>(map).Draw(list);
        int triangles = 0;
        for (const WorldList::MeshItem& item : list.meshes) {
            triangles += (*item.mesh)->TriangleCount();
        }
        EXPECT_LE(list.meshes.size(), 3u);
        EXPECT_LE(triangles, 22000);
    }
}

} // namespace
} // namespace orsk
