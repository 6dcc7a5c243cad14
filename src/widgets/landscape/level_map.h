#pragma once

#include "engine/data/asset.h"
#include "engine/math/vector.h"

#include <string>
#include <vector>

// Content gives places as [x, z]; the fields hold them as world positions on the ground.

namespace orsk {

class AssetTypes;
class Land;
class Model;

/// A place along a road, with its heading and width there.
struct RoadPoint {
    Vec3 position;
    /// The way that enemies walk here, of length 1.
    Vec3 direction;
    float width = 0;

    Vec3 Right() const { return Cross(Vec3::Up, direction); }
};

/// One way from a spawn to a castle. Roads may cross and merge.
struct MapRoad {
    static constexpr float Spacing = 2;

    std::string pathID;
    /// The road is a curve through these. The last one is the centre of a castle.
    std::vector<Vec2> through;
    float width = 4.5f;

    /// Derived: evenly spaced, about `Spacing` apart, from the spawn to the castle's attack point.
    std::vector<RoadPoint> points;
    float length = 0;
    /// Derived: an index into the map's castles, or -1 when the road misses them all.
    int castle = -1;

    Vec3 Spawn() const { return points.front().position; }
    /// Negative on the road.
    float DistanceToEdge(Vec3 position) const;
    void Fields(Archive& a);
};

/// A castle of the map, and where its roads meet the gate.
struct MapCastle {
    static constexpr float Radius = 6;

    Vec3 position;
    /// Derived: just outside the gate, where its roads end.
    Vec3 attackPoint;

    /// Turns +z, the side of the gate, to the attack point.
    Quat Rotation() const { return Quat::LookAlong(attackPoint - position); }
    void Fields(Archive& a);
};

/// A place on the map where a tower can be built.
struct MapNode {
    static constexpr float Radius = 2;

    Vec3 position;
    /// Hidden until a card unlocks it.
    bool locked = false;

    void Fields(Archive& a);
};

enum class SpotKind {
    // On a road, acting on enemies.
    EnemySlowArea,
    EnemyDamageArea,
    EnemyHitObject,
    EnemyHealArea,
    EnemySpeedArea,
    // Acting on the hero.
    TrapArea,
    DamageArea,
    HealArea,
    SpeedArea,
    CritChanceArea,
    AttackCooldownArea,
    // Standing beside a road.
    SpeedTotem,
    HealTotem,
    HeroDamageTower,
    Turret,
};

/// The place of an area, a totem or a fixed turret.
struct MapSpot {
    SpotKind kind = SpotKind::EnemySlowArea;
    Vec3 position;
    /// Of an area; for what stands, of its foot.
    float radius = 3;
    /// At work from the start, instead of waiting for a card.
    bool active = false;

    bool Stands() const { return kind >= SpotKind::SpeedTotem; }
    void Fields(Archive& a);
};

/// All the ground within `radius` of a line: a pond or a river, a knoll or a ridge.
struct MapStroke {
    std::vector<Vec2> through;
    float radius = 4;

    /// Negative inside.
    float DistanceToEdge(Vec3 position) const;
    void Fields(Archive& a);
};

/// A piece of scenery placed by hand. Nothing walks or is built within its radius.
struct MapObstacle {
    Ref<const Model> model;
    Vec3 position;
    /// 180 faces the camera.
    float yaw = 180;
    float scale = 1;
    float radius = 2.5f;

    void Fields(Archive& a);
};

/// The orthographic view that shows a map: the same width at every aspect from `NarrowestAspect` up.
struct MapView {
    static constexpr float NarrowestAspect = 4.f / 3;

    float width = 96;
    /// Degrees below the horizon.
    float pitch = 50;

    /// Looks at the origin.
    Pose CameraPose() const;
    /// Half the height of the view.
    float OrthoSize(float aspect) const { return width / 2 / Max(aspect, NarrowestAspect); }
    /// Where a point is seen, from (0, 0) at the bottom left to (1, 1).
    Vec2 ToViewport(Vec3 point, float aspect) const;
    void Fields(Archive& a);
};

/// The lie of a level: what the landscape is made from and where the battle's objects go. Play happens at y = 0.
class LevelMap final : public Asset {
public:
    Ref<const Land> land;
    int seed = 0;
    MapView view;
    std::vector<MapRoad> roads;
    std::vector<MapCastle> castles;
    std::vector<MapNode> nodes;
    std::vector<MapSpot> spots;
    Vec3 heroSpawn;
    /// Lava in a land of fire. A road crosses it by a bridge.
    std::vector<MapStroke> water;
    /// Cliffs, besides those that frame every map. They give way to water and to all that is played on.
    std::vector<MapStroke> hills;
    std::vector<MapObstacle> obstacles;

    /// Null when there is none.
    const MapRoad* FindRoad(std::string_view pathID) const;

    /// In x and z: what every screen shows, and as far as the hero goes.
    Rect PlayArea() const;
    /// In x and z: all the ground that is drawn, which is more than the widest view shows.
    Rect GroundArea() const;

    // Distances along the ground to the nearest edge, negative inside.
    float DistanceToRoad(Vec3 position) const;
    float DistanceToWater(Vec3 position) const;
    float DistanceToHill(Vec3 position) const;
    float DistanceToObstacle(Vec3 position) const;
    /// To all that scenery must leave free: roads, castles, nodes, spots and the hero's spawn.
    float DistanceToPlay(Vec3 position) const;

    /// Level, dry and free ground in the play area, or a bridge.
    bool IsWalkable(Vec3 position) const;

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
};

void RegisterLandscapeAssets(AssetTypes& types);

} // namespace orsk
