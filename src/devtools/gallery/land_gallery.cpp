/*
 * Stands one map in the world with its landscape, its camera and a set of models, and swaps it for
 * a neighbour on a key press. Show builds everything under the gallery's own object, and Dress
 * places the models by the map's spawn, castles, nodes, spots and roads. Update can therefore
 * clear the old map by destroying the children before it calls Show again.
 */
#include "devtools/gallery/land_gallery.h"

#include "engine/input/input.h"
#include "engine/models/model_view.h"
#include "engine/render/camera.h"
#include "widgets/landscape/landscape.h"
#include "widgets/landscape/level_map.h"

#include <array>

namespace orsk::dev {
namespace {

constexpr std::array Towers{"tower_archer_1", "tower_bomber_3", "tower_magic_3", "tower_tesla_1", "tower_ice_3"};
constexpr std::array Enemies{"enemy_plain", "enemy_fast", "enemy_tank"};
constexpr int PointsBetweenEnemies = 5;

void Stand(Object& parent, const char* model, Vec3 position, Quat rotation = Quat::Euler(0, 180, 0)) {
    Object& object = parent.AddChild(model, position);
    object.SetLocalRotation(rotation);
    AddModel(object, model);
}

const char* SpotModel(SpotKind kind) {
    switch (kind) {
    case SpotKind::HealTotem: return "totem_heal";
    case SpotKind::SpeedTotem: return "totem_speed";
    case SpotKind::Turret: return "tower_shotgun";
    default: return "totem";
    }
}

void Dress(Object& stage, const LevelMap& map) {
    Stand(stage, "bjorn", map.heroSpawn);
    for (const MapCastle& castle : map.castles) {
        Stand(stage, "castle", castle.position, castle.Rotation());
    }
    for (int i = 0; i < Count(map.nodes); ++i) {
        // Nodes 1, 4, 7 and so on carry a tower and the others stay empty. Node 4 gets Towers[1],
        // and node 16 starts the list again, as 16 / 3 % 5 is 0.
        Stand(stage, i % 3 == 1 ? Towers[i / 3 % Towers.size()] : "build_node", map.nodes[i].position);
    }
    for (const MapSpot& spot : map.spots) {
        if (spot.active && spot.Stands()) {
            Stand(stage, SpotModel(spot.kind), spot.position);
        }
    }
    for (const MapRoad& road : map.roads) {
        // Fills only the first half of the road: 40 points give 40 / 2 / 5 = 4 enemies, at points
        // 1, 6, 11 and 16. A road of fewer than 10 points gets none.
        for (int i = 0; i < Count(road.points) / 2 / PointsBetweenEnemies; ++i) {
            const RoadPoint& point = road.points[1 + i * PointsBetweenEnemies];
            Stand(stage, Enemies[i % Enemies.size()], point.position, Quat::LookAlong(point.direction));
        }
    }
}

/// Rebuilds its children for the map that the keys choose.
class LandGallery final : public Component {
    void Started() override { Show(); }

    void Update() override {
        if (const int step = Input::KeyDown(Key::Right) - Input::KeyDown(Key::Left)) {
            index += step;
            object.DestroyChildren();
            Show();
        }
    }

    void Show() {
        const Snapshot<LevelMap> maps = Assets::All<LevelMap>();
        // Adding the count first keeps a step back from map 0 in range: of 5 maps, -1 becomes 4.
        // There must be at least one map, or this divides by zero.
        index = (index + maps.Count()) % maps.Count();
        const LevelMap& map = maps[index];
        Log::Info("Map: {0}", map.AssetName());
        BuildLandscape(object, map);
        // The camera becomes a child so that it goes with its map when Update destroys the
        // children.
        AddMapCamera(map).object.SetParent(&object);
        Dress(object, map);
    }

    int index = 0;
};

} // namespace

void BuildLandGallery() { NewObject("LandGallery").Add<LandGallery>(); }

} // namespace orsk::dev
