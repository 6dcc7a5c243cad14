/*
 * Turns a level map into three still meshes and puts them in the scene, along with the map's
 * light, camera and walkable area. Draw makes the meshes on first use and keeps them until the
 * quality moves into or out of the lowest level. Making them bakes landmarks and scenery into the
 * ground's meshes, then drops the faces that will not be missed.
 */
#include "widgets/landscape/landscape.h"

#include "engine/models/model.h"
#include "engine/navigation/walkable_area.h"
#include "engine/render/camera.h"
#include "engine/render/world_list.h"
#include "widgets/landscape/ground.h"
#include "widgets/landscape/land.h"
#include "widgets/landscape/level_map.h"
#include "widgets/landscape/scenery.h"

namespace orsk {
namespace {

// How many facets span the view.
constexpr float FineFacets = 56;
constexpr float CoarseFacets = 36;
constexpr float WalkableCell = 1;

/// Drops the faces that neither the fixed camera nor the sun can see.
void DropUnseenFaces(Mesh& mesh, Vec3 viewDirection, Vec3 sunDirection) {
    // Vertices go one by one, so a triangle leaves whole as long as its three corners share a
    // normal.
    std::erase_if(mesh.vertices, [&](const MeshVertex& vertex) {
        return Dot(vertex.normal, viewDirection) > 0 && Dot(vertex.normal, sunDirection) > 0;
    });
}

} // namespace

Landscape::Landscape(const LevelMap& shown) : map(shown) {}

void Landscape::Draw(WorldList& list) const {
    if (const bool coarse = list.quality == 0; !meshes || meshes->coarse != coarse) {
        meshes = Make(coarse);
    }
    const Pose& pose = object.WorldPose();
    list.AddMesh(meshes->standing, pose, {});
    list.AddMesh(meshes->flat, pose, {.castsShadow = false});
    list.AddMesh(meshes->water, pose,
                 {.surface = map->land->molten ? Surface::Lava : Surface::Water, .castsShadow = false});
}

Landscape::Meshes Landscape::Make(bool coarse) const {
    // On a view 96 wide a facet is about 1.7 across, or 2.7 when coarse.
    GroundMeshes ground = ShapeGround(*map, map->view.width / (coarse ? CoarseFacets : FineFacets));
    for (const std::vector<Prop>& props : {PlaceLandmarks(*map), ScatterScenery(*map)}) {
        for (const Prop& prop : props) {
            const Mesh& mesh = *prop.model->GetMesh();
            // Detail pieces join the lowland and so cast no shadow; a coarse landscape leaves them
            // out.
            if (!coarse) {
                (prop.detail ? ground.lowland : ground.highland).Append(mesh, prop.pose, prop.tint);
            } else if (!prop.detail) {
                ground.highland.Append(*mesh.coarse, prop.pose, prop.tint);
            }
        }
    }
    const Vec3 view = map->view.CameraPose().rotation * Vec3::Forward;
    // With the view given twice, a face turned from the camera goes even if the sun reaches it.
    // The lowland casts no shadow, so nothing is lost; the fine highland keeps its sunlit faces
    // for theirs.
    DropUnseenFaces(ground.lowland, view, view);
    DropUnseenFaces(ground.highland, view, coarse ? view : map->land->lighting.sunDirection);
    return {coarse, Share(std::move(ground.lowland)), Share(std::move(ground.highland)),
            Share(std::move(ground.water))};
}

Object& BuildLandscape(Object& parent, const LevelMap& map) {
    Object& root = parent.AddChild("Landscape");
    root.Add<Landscape>(map);
    root.Add<SceneLighting>(map.land->lighting);
    return root;
}

Camera& AddMapCamera(const LevelMap& map) {
    Camera& camera = AddCamera({}, 1);
    camera.object.SetLocalPose(map.view.CameraPose());
    camera.orthographicSize = map.view.OrthoSize(camera.Aspect());
    camera.clearColor = map.land->colors.darkPatch;
    return camera;
}

WalkableArea& AddWalkableArea(Object& parent, const LevelMap& map) {
    return parent.AddChild("WalkableArea").Add<WalkableArea>(map.PlayArea(), WalkableCell, [&](Vec3 position) {
        return map.IsWalkable(position);
    });
}

} // namespace orsk
