/*
 * Looks for faults in a loaded map and reports them by name or place, going on after a fault so
 * that one pass can show several. It leans on what loading derives: the roads' points, the castle
 * each road leads to and the castles' attack points. Roads, castles, nodes, spots and the hero's
 * spawn are tested in turn.
 */
#include "widgets/landscape/level_map.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr float FurthestFromRoad = 6;
constexpr float RoadEndTolerance = 1;

// What the battle's interface covers, as shares of the screen's height.
constexpr float TopStrip = 0.12f;
constexpr Vec2 BottomCorner{0.39f, 0.24f};

std::string Where(Vec3 position) { return Format("[{0}, {1}]", position.x, position.z); }

bool CanBeTapped(Vec3 point, const MapView& view, float aspect) {
    const Vec2 seen = view.ToViewport(point, aspect);
    // Multiplying by the aspect turns a share of the width into one of the height, the unit of the
    // corner. At 16:9 the corner takes 0.39 / 1.78 = 0.22 of the width, on either side.
    const bool inCorner = Min(seen.x, 1 - seen.x) * aspect < BottomCorner.x && seen.y < BottomCorner.y;
    return Rect{{0, 0}, {1, 1 - TopStrip}}.Contains(seen) && !inCorner;
}

bool IsInSafeView(const MapNode& node, const MapView& view) {
    for (float aspect : {4.f / 3, 16.f / 9, 20.f / 9}) {
        // Four points on the rim stand for the whole node, so its middle being clear is not
        // enough.
        for (Vec3 side : {Vec3::Right, -Vec3::Right, Vec3::Forward, -Vec3::Forward}) {
            if (!CanBeTapped(node.position + side * MapNode::Radius, view, aspect)) {
                return false;
            }
        }
    }
    return true;
}

void CheckRoad(const LevelMap& map, const MapRoad& road, Problems& problems) {
    // The search returns the first road of that name, so a later namesake finds another address
    // than its own. This needs the map's own element, not a copy.
    problems.Require(map.FindRoad(road.pathID) == &road, "two roads are called '{0}'", road.pathID);
    if (road.castle < 0) {
        problems.Add("road '{0}' does not reach a castle: its last place must be a castle's", road.pathID);
        // Without a castle the index is -1, which must not reach the lookup below.
        return;
    }
    // The castle's first road set the attack point; the others must end within 1 of it.
    problems.Require(Distance(road.points.back().position, map.castles[road.castle].attackPoint) <= RoadEndTolerance,
                     "road '{0}' misses the gate: it must join the castle's first road", road.pathID);
    const auto blocked = [&](const RoadPoint& point) {
        return map.DistanceToObstacle(point.position) < road.width / 2;
    };
    problems.Require(std::ranges::none_of(road.points, blocked), "an obstacle stands on road '{0}'", road.pathID);
}

void CheckNode(const LevelMap& map, const MapNode& node, Problems& problems) {
    const auto require = [&](bool holds, std::string_view fault) {
        problems.Require(holds, "the node at {0} {1}", Where(node.position), fault);
    };
    // Measured from the road's edge, so a node's centre may lie from 2 to 6 beyond it.
    const float toRoad = map.DistanceToRoad(node.position);
    require(toRoad >= MapNode::Radius, "is on a road");
    require(toRoad <= FurthestFromRoad, "is too far from the roads");
    require(map.DistanceToWater(node.position) >= MapNode::Radius, "is in the water");
    require(map.DistanceToObstacle(node.position) >= MapNode::Radius, "is in an obstacle");
    require(IsInSafeView(node, map.view), "is off the screen or under the interface at some aspect");
    for (const MapCastle& castle : map.castles) {
        require(Distance(node.position, castle.position) >= MapCastle::Radius + MapNode::Radius, "is in a castle");
    }
    // Stops at the node itself, so a pair is reported once. The node must be an element of the
    // map's list, or the walk would not meet it.
    for (const MapNode* other = map.nodes.data(); other != &node; ++other) {
        require(Distance(node.position, other->position) >= 2 * MapNode::Radius, "overlaps another");
    }
}

void CheckSpot(const LevelMap& map, const MapSpot& spot, Problems& problems) {
    const float toRoad = map.DistanceToRoad(spot.position);
    // Relies on the order of the kinds: a new one must be declared within its own group.
    if (spot.kind <= SpotKind::EnemySpeedArea) {
        problems.Require(toRoad < 0, "the {0} at {1} is not on a road", spot.kind, Where(spot.position));
    } else {
        // Roads count as walkable, so what stands must also keep its whole foot off them.
        problems.Require(map.IsWalkable(spot.position) && (!spot.Stands() || toRoad >= spot.radius),
                         "the {0} at {1} is not on free ground", spot.kind, Where(spot.position));
    }
}

} // namespace

void LevelMap::Check(Problems& problems) const {
    for (const MapRoad& road : roads) {
        CheckRoad(*this, road, problems);
    }
    for (int i = 0; i < Count(castles); ++i) {
        problems.Require(std::ranges::count(roads, i, &MapRoad::castle) > 0, "no road leads to the castle at {0}",
                         Where(castles[i].position));
    }
    for (const MapNode& node : nodes) {
        CheckNode(*this, node, problems);
    }
    for (const MapSpot& spot : spots) {
        CheckSpot(*this, spot, problems);
    }
    problems.Require(IsWalkable(heroSpawn), "the hero cannot stand at {0}", Where(heroSpawn));
}

} // namespace orsk
