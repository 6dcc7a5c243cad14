/*
 * Chooses where the models of a landscape go: first the landmarks that the map dictates, then the
 * scenery that its land's rules strew at random. Landmarks are gates, bridges and obstacles, with
 * one piece shared where roads coincide. One sower follows all the rules in order and remembers
 * each plot it takes, so later rules fill what is left. A place must suit the habitat, be free of
 * other plots and, except on roads, not hide what matters. The results are plain props for the
 * caller to bake into meshes.
 */
#include "widgets/landscape/scenery.h"

#include "engine/math/random.h"
#include "engine/models/model.h"
#include "widgets/landscape/ground.h"
#include "widgets/landscape/land.h"
#include "widgets/landscape/level_map.h"
#include "widgets/landscape/noise.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr float GateRadius = 5.5f;
/// A road is bridged from this far before the water.
constexpr float BridgeReach = 1.3f;
constexpr int TriesPerClump = 12;
/// What is lower than this may come right up to a road or a node.
constexpr float LowScenery = 2;
/// No two pieces are quite the same colour.
constexpr Color CoolTint{0.88f, 0.92f, 0.97f};

Quat Turned(float yaw) { return Quat::Euler(0, yaw, 0); }

void AddBridges(const LevelMap& map, const MapRoad& road, std::vector<Prop>& props) {
    const Land& land = *map.land;
    const auto add = [&](const Ref<const Model>& model, const RoadPoint& at, float length) {
        // Roads that have merged share one bridge.
        const auto isThere = [&](const Prop& prop) {
            // The reach is less than the usual step of 2, so the next deck of the same road is not
            // mistaken for a shared one.
            return prop.model == model && Distance(prop.pose.position, at.position) < 1.2f;
        };
        if (std::ranges::none_of(props, isThere)) {
            props.push_back(
                {model, {at.position, Quat::LookAlong(at.direction), {at.width / MapRoad().width, 1, length}}});
        }
    };
    bool onBridge = false;
    for (int i = 1; i < Count(road.points); ++i) {
        const RoadPoint& from = road.points[i - 1];
        const Vec3 step = road.points[i].position - from.position;
        const RoadPoint middle{from.position + step / 2, step.Normalized(), from.width};
        // Only the middle of a step is tested, so half a step is added to the reach: 1.3 + 1 =
        // 2.3.
        const bool wet = map.DistanceToWater(middle.position) < BridgeReach + MapRoad::Spacing / 2;
        if (wet) {
            // The model spans one full spacing; a step of 1.97 squeezes it to 0.985, so that decks
            // meet without a gap.
            add(land.bridge, middle, step.Length() / MapRoad::Spacing);
        }
        // True where dry turns to wet or back, and the point shared by the two steps gets the end
        // piece.
        if (wet != std::exchange(onBridge, wet)) {
            add(land.bridgeEnd, from, 1);
        }
    }
}

/// Follows a land's scatter rules over one map, keeping track of the ground that is taken.
class Sower {
public:
    // Seeded by the map, so that scenery stays put when the meshes are made again at another
    // quality. An added, dropped or reordered draw shifts everything sown after it.
    explicit Sower(const LevelMap& levelMap) : map(levelMap), random(std::uint64_t(levelMap.seed)) {
        for (const MapRoad& road : map.roads) {
            taken.push_back({road.Spawn() - road.points.front().direction, GateRadius});
        }
    }

    void Sow(const Scatter& rule) {
        const float share = map.view.width / MapView().width;
        // Squared because clumps fill an area: on a view 72 wide the share is 0.75, and 10 clumps
        // become 5.6, rounded to 6.
        const int wanted = RoundToInt(float(rule.clumps) * share * share);
        int clumps = 0;
        // Bounded, since a map may have no place left that suits: 10 clumps get at most 120 tries.
        for (int attempt = 0; attempt < wanted * TriesPerClump && clumps < wanted; ++attempt) {
            const bool alongRoad = rule.habitat == Habitat::Road || rule.habitat == Habitat::Roadside;
            clumps += alongRoad ? SowAlongRoad(rule) : SowClump(rule);
        }
    }

    std::vector<Prop> props;

private:
    struct Plot {
        Vec3 center;
        float radius;
    };

    // From half the size, rounded up, to all of it: a clump of 5 has 3 to 5 pieces.
    int ClumpSize(const Scatter& rule) { return random.RangeInclusive((rule.clumpSize + 1) / 2, rule.clumpSize); }

    bool SowClump(const Scatter& rule) {
        const Rect area = map.GroundArea();
        const Vec3 middle{random.Range(area.min.x, area.max.x), 0, random.Range(area.min.y, area.max.y)};
        const Ref<const Model>& model = random.Pick(rule.models);
        // What stands alone shows its front, more or less.
        const auto yaw = [&] { return 180 + random.Range(-1.f, 1.f) * (rule.clumpSize > 1 ? 180.f : 40.f); };
        // The middle piece decides whether there is a clump at all. Neighbours that find no room
        // are skipped, so a clump may end up smaller.
        if (!Plant(rule, model, middle, Turned(yaw()))) {
            return false;
        }
        for (int i = ClumpSize(rule); i > 1; --i) {
            // Normalizing leaves a bare direction, which puts neighbours in a ring from half the
            // spread to all of it, clear of the middle.
            const Vec3 place =
                middle + Vec3::FromXZ(random.InsideUnitCircle().Normalized() * (rule.spread * random.Range(0.5f, 1.f)));
            const Ref<const Model>& neighbour = random.Chance(0.6f) ? model : random.Pick(rule.models);
            Plant(rule, neighbour, place, Turned(yaw()));
        }
        return true;
    }

    bool SowAlongRoad(const Scatter& rule) {
        if (map.roads.empty()) {
            return false;
        }
        const MapRoad& road = random.Pick(map.roads);
        const float side = random.Chance(0.5f) ? 1 : -1;
        const int first = random.Range(0, Count(road.points));
        const int end = Min(first + ClumpSize(rule), Count(road.points));
        const int before = Count(props);
        for (int i = first; i < end; ++i) {
            const RoadPoint& point = road.points[i];
            const bool beside = rule.habitat == Habitat::Roadside;
            const float across = beside ? road.width / 2 + rule.spread : random.Range(0.f, road.width / 2 + 0.3f);
            const Vec3 place = point.position + point.Right() * (side * across) +
                               point.direction * (beside ? 0 : random.Range(-1.f, 1.f));
            const Quat rotation = beside ? Quat::LookAlong(point.direction) : Turned(random.Range(0.f, 360.f));
            if (!Plant(rule, random.Pick(rule.models), place, rotation)) {
                // Stops at the first piece that does not fit, so a row has no gaps.
                break;
            }
        }
        // A stump of a fence looks like a mistake.
        if (Count(props) - before < (rule.clumpSize + 1) / 2) {
            props.resize(before);
        }
        return Count(props) > before;
    }

    bool Plant(const Scatter& rule, const Ref<const Model>& model, Vec3 place, Quat rotation) {
        const float scale = random.Range(rule.scale.x, rule.scale.y);
        const float radius = rule.radius * scale;
        const auto crowds = [&](const Plot& plot) {
            // Plots are circles that may touch but not overlap; comparing squares saves the root.
            return SqrDistance(plot.center, place) < (plot.radius + radius) * (plot.radius + radius);
        };
        if (!Suits(rule.habitat, place, radius) || std::ranges::any_of(taken, crowds)) {
            return false;
        }
        // Pieces on a road are exempt, as the road itself counts as play and would turn them all
        // away.
        if (rule.habitat != Habitat::Road && Obscures(place, radius, model->GetBounds().max.y * scale)) {
            return false;
        }
        taken.push_back({place, radius});
        const float height = rule.habitat == Habitat::Water ? WaterLevel : GroundHeight(map, place);
        const Color tint = Lerp(Color::White, CoolTint, random.Value());
        props.push_back({model, {place.WithY(height), rotation, Vec3::All(scale)}, tint, rule.detail});
        return true;
    }

    /// The cheap tests come first: most places fail.
    bool Suits(Habitat habitat, Vec3 place, float radius) const {
        const float toWater = map.DistanceToWater(place);
        const auto isLevel = [&] {
            // A piece of radius 1 needs 1.8 to the water and 0.83 to a cliff. Put in a function so
            // that the woods' test can fail before the hills are measured.
            return toWater > 1.3f + radius / 2 && DistanceToCliff(map.DistanceToHill(place)) > 0.5f + radius / 3;
        };
        switch (habitat) {
        case Habitat::Woods: return IsWooded(place) && isLevel();
        case Habitat::Field:
        case Habitat::Roadside: return isLevel();
        // Clear of the bridges: a deck is laid when a step's middle is within 2.3 of water and
        // runs on for 1 more, which makes 3.3.
        case Habitat::Road: return toWater > BridgeReach + MapRoad::Spacing;
        case Habitat::Shore: return toWater > 0.2f && toWater < 1.6f && map.DistanceToHill(place) > 0.5f;
        case Habitat::Water: return toWater < -0.6f - radius;
        case Habitat::CliffFoot: return toWater > 1 && std::abs(map.DistanceToHill(place) - 0.6f) < 0.7f;
        }
        return false;
    }

    bool IsWooded(Vec3 place) const {
        const Vec2 half = map.PlayArea().max;
        // 1 at the edge of the play area, which is centred on the origin, so its far corner serves
        // as half its size.
        const float outward = Max(std::abs(place.x) / half.x, std::abs(place.z) / half.y);
        // The noise has less to beat further out: 0.3 at 0.7 of the way to the edge, -0.125 at
        // 0.875 and -0.55 from 1.05. Groves are therefore few inside and merge round the rim.
        return GroundNoise(map.seed + 12, place, 10) > Lerp(0.3f, -0.55f, InverseLerp(0.7f, 1.05f, outward));
    }

    /// Whether a piece would stand on or in front of a landmark, or something that is played on.
    bool Obscures(Vec3 place, float radius, float height) const {
        const auto room = [&](Vec3 at) { return Min(map.DistanceToPlay(at), map.DistanceToObstacle(at)); };
        const float margin = height < LowScenery ? 0 : 0.8f;
        // On screen the top covers the ground this far behind the foot: a piece 4 high at a pitch
        // of 50 reaches 4 / 1.19 = 3.4 back. Foot, halfway and top are each tested for room.
        const Vec3 behindTop = place + Vec3::Forward * (height / std::tan(Radians(map.view.pitch)));
        return room(place) < radius + margin || room(Lerp(place, behindTop, 0.5f)) < radius || room(behindTop) < 0.3f;
    }

    const LevelMap& map;
    RandomStream random;
    std::vector<Plot> taken;
};

} // namespace

std::vector<Prop> PlaceLandmarks(const LevelMap& map) {
    std::vector<Prop> props;
    for (const MapRoad& road : map.roads) {
        const auto isThere = [&](const Prop& prop) { return Distance(prop.pose.position, road.Spawn()) < 1; };
        // Roads that start within 1 of each other share a gate, which faces along the first of
        // them.
        if (std::ranges::none_of(props, isThere)) {
            props.push_back({map.land->gate, {road.Spawn(), Quat::LookAlong(road.points.front().direction)}});
        }
        AddBridges(map, road, props);
    }
    for (const MapObstacle& it : map.obstacles) {
        // An obstacle in the water stands at the water's level instead of at 0.
        const float height = map.DistanceToWater(it.position) < 0 ? WaterLevel : 0;
        props.push_back({it.model, {it.position.WithY(height), Turned(it.yaw), Vec3::All(it.scale)}});
    }
    return props;
}

std::vector<Prop> ScatterScenery(const LevelMap& map) {
    Sower sower(map);
    for (const Scatter& rule : map.land->scatter) {
        sower.Sow(rule);
    }
    // A member is not moved out by a plain return, so the move spares a copy of the list.
    return std::move(sower.props);
}

} // namespace orsk
