/*
 * Reads a level map, surveys its roads and answers how far a place is from roads, water, hills and
 * all that is played on. Loaded must run after Fields and before the distances are asked for,
 * since they measure the surveyed points of the roads. The distances build on one another: hills
 * give way to water, obstacles and play, and IsWalkable combines the lot. Coasts and cliffs are
 * roughened by noise drawn from the map's seed, so a map keeps its shape.
 */
#include "widgets/landscape/level_map.h"

#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/math/spline.h"
#include "engine/models/model.h"
#include "widgets/landscape/land.h"
#include "widgets/landscape/noise.h"

namespace orsk {
namespace {

constexpr float AttackPointReach = MapCastle::Radius + 0.5f;
constexpr float CameraDistance = 110;
constexpr float WidestAspect = 20.f / 9;

void Place(Archive& a, std::string_view key, Vec3& position) {
    Vec2 flat = position.XZ();
    a.Require(key, flat);
    position = Vec3::FromXZ(flat);
}

// Stays squared, so that callers take one root after finding the least. From (13, 4) to the
// segment (0, 0) to (10, 0), the share 1.3 is clamped to 1 and the result is 9 + 16 = 25. The tiny
// divisor lets a segment of no length count as a point.
float SqrDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = Clamp01(Dot(point - from, along) / Max(along.SqrLength(), 1e-6f));
    return (point - from - along * share).SqrLength();
}

// An empty list gives the starting value, so a map without water or hills reads as far from both.
template <class List, class Measure> float Nearest(const List& list, Measure measure) {
    // Finite, so that distances can be blended.
    float nearest = 1000;
    for (const auto& item : list) {
        nearest = Min(nearest, measure(item));
    }
    return nearest;
}

/// Lays the road's points along its curve, stopping short of the castle that it leads to.
void Survey(MapRoad& road, const std::vector<MapCastle>& castles) {
    std::vector<Vec3> knots;
    for (Vec2 knot : road.through) {
        knots.push_back(Vec3::FromXZ(knot));
    }
    for (int i = 0; i < Count(castles); ++i) {
        if (Distance(castles[i].position, knots.back()) < 1) {
            road.castle = i;
        }
    }
    const Spline curve(knots);
    road.length = curve.Length();
    // Walks back in small steps until the end is 6.5 from the last knot. The first condition stops
    // a short road from shrinking away to nothing.
    while (road.length > MapRoad::Spacing && Distance(curve.AtDistance(road.length), knots.back()) < AttackPointReach) {
        road.length -= 0.1f;
    }
    // Rounding bends the spacing so that the last point falls on the end: a length of 41.3 gives
    // 21 steps of 1.97, and 22 points.
    const int steps = Max(RoundToInt(road.length / MapRoad::Spacing), 1);
    for (int i = 0; i <= steps; ++i) {
        const float along = road.length * float(i) / float(steps);
        // The position goes by distance, but the direction by share of the whole curve, hence the
        // division by its full length and not by the shortened road's.
        road.points.push_back({curve.AtDistance(along), curve.DirectionAt(along / curve.Length()), road.width});
    }
}

/// The ground that a view of this aspect shows.
Rect SeenGround(const MapView& view, float aspect) {
    // The ground lies aslant to the view, so a screen height covers more of it. At width 96, pitch
    // 50 and aspect 4:3, a height of 72 shows 72 / 0.766 = 94 of ground.
    return Rect::Around({}, {view.width, view.OrthoSize(aspect) * 2 / std::sin(Radians(view.pitch))});
}

} // namespace

float MapRoad::DistanceToEdge(Vec3 position) const {
    float nearest = Infinity;
    for (int i = 1; i < Count(points); ++i) {
        nearest =
            Min(nearest, SqrDistanceToSegment(position.XZ(), points[i - 1].position.XZ(), points[i].position.XZ()));
    }
    return std::sqrt(nearest) - width / 2;
}

void MapRoad::Fields(Archive& a) {
    a.Require("pathID", pathID).Require("through", through)("width", width);
    if (through.size() < 2) {
        a.Fail("a road goes through at least two places");
    }
    // A road is surveyed step by step as it is loaded, which is before it is checked.
    constexpr float Farthest = 1000;
    // Put as a negated comparison, so that a coordinate that is not a number fails too.
    if (std::ranges::any_of(through, [](Vec2 place) { return !(Distance(place, Vec2()) <= Farthest); })) {
        a.Fail("a road goes far off the map");
    }
}

void MapCastle::Fields(Archive& a) { Place(a, "at", position); }

void MapNode::Fields(Archive& a) {
    Place(a, "at", position);
    a("locked", locked);
}

void MapSpot::Fields(Archive& a) {
    Place(a, "at", position);
    a.Require("kind", kind)("radius", radius)("active", active);
}

float MapStroke::DistanceToEdge(Vec3 position) const {
    float nearest = Infinity;
    for (int i = 0; i < Count(through); ++i) {
        // The first round measures from the first place to itself, so a stroke of a single place
        // is a disc.
        nearest = Min(nearest, SqrDistanceToSegment(position.XZ(), through[Max(i - 1, 0)], through[i]));
    }
    return std::sqrt(nearest) - radius;
}

void MapStroke::Fields(Archive& a) { a.Require("through", through)("radius", radius); }

void MapObstacle::Fields(Archive& a) {
    Place(a, "at", position);
    a.Require("model", model)("yaw", yaw)("scale", scale)("radius", radius);
}

Pose MapView::CameraPose() const {
    const Quat rotation = Quat::Euler(pitch, 0, 0);
    return {rotation * Vec3::Forward * -CameraDistance, rotation};
}

Vec2 MapView::ToViewport(Vec3 point, float aspect) const {
    const Vec3 seen = CameraPose().ApplyInverse(point);
    const float height = OrthoSize(aspect) * 2;
    return {0.5f + seen.x / (height * aspect), 0.5f + seen.y / height};
}

void MapView::Fields(Archive& a) { a("width", width)("pitch", pitch); }

const MapRoad* LevelMap::FindRoad(std::string_view pathID) const {
    for (const MapRoad& road : roads) {
        if (road.pathID == pathID) {
            return &road;
        }
    }
    return nullptr;
}

// The widest screen shows the least depth. At the default view that is 96 by 56.4, less 2 on each
// side.
Rect LevelMap::PlayArea() const { return Rect::Around({}, SeenGround(view, WidestAspect).Size() - Vec2{4, 4}); }

Rect LevelMap::GroundArea() const {
    // High ground is seen further up the screen than it stands, so the near side needs more.
    const Rect seen = SeenGround(view, MapView::NarrowestAspect);
    return {seen.min - Vec2{4, 8}, seen.max + Vec2{4, 4}};
}

float LevelMap::DistanceToRoad(Vec3 position) const {
    return Nearest(roads, [&](const MapRoad& road) { return road.DistanceToEdge(position); });
}

float LevelMap::DistanceToWater(Vec3 position) const {
    const float drawn = Nearest(water, [&](const MapStroke& stroke) { return stroke.DistanceToEdge(position); });
    // Out of the way of play, the coast is free to wander.
    const float bays =
        3.5f * InverseLerp(0, 6, PlayArea().min.y + 4 - position.z) * GroundNoise(seed + 13, position, 9);
    // Each noise has its own offset from the seed, or the coast and the cliffs would wander in
    // step.
    return drawn + bays + 0.9f * GroundNoise(seed + 1, position, 5) + 0.45f * GroundNoise(seed + 2, position, 2);
}

float LevelMap::DistanceToHill(Vec3 position) const {
    const Rect play = PlayArea();
    // Shrinks towards the far edge and both sides of the play area; the near side gets no frame of
    // cliffs.
    const float frame = Min(play.max.y + 1 - position.z, play.max.x + 1 - std::abs(position.x));
    const float drawn = Nearest(hills, [&](const MapStroke& stroke) { return stroke.DistanceToEdge(position); });
    // A disc of radius 9 centred 9 behind the spawn, so its rim just touches the spawn.
    const float behindGates = Nearest(roads, [&](const MapRoad& road) {
        return Distance(position, road.Spawn() - road.points.front().direction * 9) - 9;
    });
    const float shaped = Min(frame + 5.5f * GroundNoise(seed + 3, position, 8), Min(drawn, behindGates));
    const float room =
        Min(Min(DistanceToPlay(position) - 2.4f, DistanceToObstacle(position) - 1), DistanceToWater(position) - 2);
    // The smaller distance joins shapes, and the larger of one and another's negative cuts a shape
    // away. The last noise comes after the cut and can eat 1.1 of the margin, so of the 2.4 kept
    // round play at least 1.3 stays.
    return Max(shaped, -room) + 1.1f * GroundNoise(seed + 4, position, 2);
}

float LevelMap::DistanceToObstacle(Vec3 position) const {
    return Nearest(obstacles, [&](const MapObstacle& it) { return FlatDistance(position, it.position) - it.radius; });
}

float LevelMap::DistanceToPlay(Vec3 position) const {
    const auto to = [&](Vec3 center, float radius) { return FlatDistance(position, center) - radius; };
    float nearest = Min(DistanceToRoad(position), to(heroSpawn, 2.5f));
    nearest =
        Min(nearest, Nearest(castles, [&](const MapCastle& it) { return to(it.position, MapCastle::Radius + 2.2f); }));
    nearest = Min(nearest, Nearest(nodes, [&](const MapNode& it) { return to(it.position, MapNode::Radius); }));
    return Min(nearest, Nearest(spots, [&](const MapSpot& it) { return to(it.position, it.radius); }));
}

bool LevelMap::IsWalkable(Vec3 position) const {
    // Comes first because a road settles it alone: the water test below would turn down a bridge.
    if (DistanceToRoad(position) <= 0) {
        return true;
    }
    const float toCastle = Nearest(castles, [&](const MapCastle& it) { return FlatDistance(position, it.position); });
    return PlayArea().Contains(position.XZ()) && toCastle > MapCastle::Radius && DistanceToWater(position) > 1 &&
           DistanceToObstacle(position) > 0 && DistanceToHill(position) > 0.5f;
}

void LevelMap::Fields(Archive& a) {
    a.Require("land", land)("seed", seed)("view", view)("roads", roads)("castles", castles)("nodes", nodes);
    a("spots", spots)("water", water)("hills", hills)("obstacles", obstacles);
    Place(a, "heroSpawn", heroSpawn);
}

void LevelMap::Loaded() {
    // Every road is surveyed before the attack points are set, as those are taken from the roads'
    // last points.
    for (MapRoad& road : roads) {
        Survey(road, castles);
    }
    // Backwards, so that the first road to a castle has the last word.
    for (auto road = roads.rbegin(); road != roads.rend(); ++road) {
        if (road->castle >= 0) {
            castles[road->castle].attackPoint = road->points.back().position;
        }
    }
}

void RegisterLandscapeAssets(AssetTypes& types) { types.Add<Land, LevelMap>(); }

} // namespace orsk
