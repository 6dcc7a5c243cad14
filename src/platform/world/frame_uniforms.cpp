#include "platform/world/frame_uniforms.h"

#include "engine/render/lighting.h"
#include "engine/render/world_list.h"

#include <glm/matrix.hpp>

namespace orsk {
namespace {

/// The view reaches this far before and behind the camera, so nothing is cut off wherever the camera stands.
constexpr float ViewDepth = 600;
// The heights between which things receive shadows.
constexpr float LowestShadow = -3;
constexpr float HighestShadow = 12;

glm::vec4 Join(Vec3 v, float w) { return {v.x, v.y, v.z, w}; }
glm::vec4 Join(Color c, float w) { return {c.r, c.g, c.b, w}; }

/// Maps a box, given in turned axes, onto the cube from -1 to 1.
glm::mat4 Project(Quat axes, const Bounds& box) {
    const auto row = [&](Vec3 unit) {
        const float half = Dot(box.Extents(), unit);
        return Join(axes * unit / half, -Dot(box.Center(), unit) / half);
    };
    return glm::transpose(glm::mat4(row(Vec3::Right), row(Vec3::Up), row(Vec3::Forward), {0, 0, 0, 1}));
}

/// The box, in the sun's axes, around the slab of the world that the view shows.
Bounds ShadowedBox(const WorldList& list, Quat sunAxes, int shadowSize) {
    const Vec3 forward = list.view.rotation * Vec3::Forward;
    std::optional<Bounds> box;
    for (const Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        const Ray ray{list.view.Apply(Vec3::FromXY(corner * list.halfSize)), forward};
        for (const float height : {LowestShadow, HighestShadow}) {
            const Vec3 point = sunAxes.Inverse() * ray.At((height - ray.origin.y) / Min(forward.y, -0.05f));
            box = box.value_or(Bounds{point, point});
            box->Include(point);
        }
    }
    // Moving by whole texels keeps shadows from crawling as the view pans.
    const Vec3 size{std::ceil(box->Size().x / 4) * 4, std::ceil(box->Size().y / 4) * 4, box->Size().z + 40};
    const auto snap = [&](float at, float span) { return at - Repeat(at, span / float(shadowSize)); };
    const Vec3 center = box->Center();
    return Bounds::Around({snap(center.x, size.x), snap(center.y, size.y), center.z}, size);
}

} // namespace

FrameUniforms::FrameUniforms(const WorldList& list, const Lighting& lighting, int shadowSize) {
    const Quat viewAxes = list.view.rotation;
    const Vec3 viewSize = Vec3::FromXY(list.halfSize, ViewDepth) * 2;
    worldToView = Project(viewAxes, Bounds::Around(viewAxes.Inverse() * list.view.position, viewSize));

    const int texels = Max(shadowSize, 1);
    const Quat sunAxes = Quat::LookAlong(lighting.sunDirection, Vec3::Forward);
    const Bounds box = ShadowedBox(list, sunAxes, texels);
    worldToSun = Project(sunAxes, box);

    toSun = Join(-lighting.sunDirection.Normalized(), Max(box.Size().x, box.Size().y) / float(texels));
    sun = Join(lighting.sun, 1 / float(texels));
    shade = Join(lighting.shade, lighting.vignette);
    // The clock wraps before single precision makes the ripples jerk.
    toViewer = Join(viewAxes * -Vec3::Forward, static_cast<float>(std::fmod(Time::PreciseRealNow(), 4000)));
}

} // namespace orsk
