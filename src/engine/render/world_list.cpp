/*
 * Gathers the meshes and quads of one frame. `Collect` resets the list to the camera's view, then
 * lets each active drawable add to it. Meshes outside the view are dropped on entry; stamps are
 * not tested.
 */
#include "engine/render/world_list.h"

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace orsk {

void WorldList::Collect(const Camera& camera) {
    // This comes before the drawables, because they read `quality` and `AddMesh` tests against the
    // view.
    Begin({camera.Position(), camera.object.Rotation()}, camera.HalfSize(),
          Clamp(App().qualityLevel, 0, Application::QualityLevels - 1));
    for (const Drawable& drawable : FindAll<Drawable>()) {
        if (drawable.IsActiveAndEnabled()) {
            drawable.Draw(*this);
        }
    }
}

void WorldList::Begin(const Pose& viewPose, Vec2 viewHalfSize, int qualityLevel) {
    view = viewPose;
    halfSize = viewHalfSize;
    quality = qualityLevel;
    meshes.clear();
    quads.clear();
}

bool WorldList::Sees(Vec3 center, float radius) const {
    // In the view's own axes only the sides are tested, so a sphere behind the camera can pass.
    const Vec3 local = view.rotation.Inverse() * (center - view.position);
    return std::abs(local.x) <= halfSize.x + radius && std::abs(local.y) <= halfSize.y + radius;
}

void WorldList::AddMesh(const SharedMesh& mesh, const Pose& pose, const Material& material, const PartPoser* poser) {
    // Both choices are lasting shared pointers of one type, so `shown` makes no copy, and its
    // address, stored below, doesn't point to a temporary.
    const SharedMesh& shown = quality == 0 && mesh->coarse ? mesh->coarse : mesh;
    const Bounds box = PlaceBounds(mesh->bounds, pose);
    // The margin is for swinging limbs, and for a shadow that falls into the view.
    const float reach = box.Extents().Length() + box.Size().y;
    if (material.opacity * material.tint.a > 0 && !shown->vertices.empty() && Sees(box.Center(), reach)) {
        meshes.push_back({&shown, pose, material, poser});
    }
}

void WorldList::AddStamp(Stamp stamp, Vec3 center, Vec3 right, Vec3 up, Ink ink, int sortOrder) {
    // `right` and `up` are half sides: with a length of 1 each, the quad is 2 by 2.
    quads.push_back({{{{center - right - up, {0, 0}, ink},
                       {center - right + up, {0, 1}, ink},
                       {center + right + up, {1, 1}, ink},
                       {center + right - up, {1, 0}, ink}}},
                     stamp,
                     sortOrder});
}

} // namespace orsk
