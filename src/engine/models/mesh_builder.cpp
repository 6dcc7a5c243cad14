/*
 * Turns a pose into scaled axes and bakes a solid's triangles through such a frame into a mesh.
 * Every corner is placed before any is painted, because the shading depends on the height of the
 * whole piece.
 */
#include "engine/models/mesh_builder.h"

namespace orsk {
namespace {

constexpr float FootShade = 0.87f;
/// A piece lower than this is darkened only in proportion.
constexpr float ShadedHeight = 0.6f;

} // namespace

Frame Frame::Of(const Pose& pose) {
    return {pose.rotation * Vec3::Right * pose.scale.x, pose.rotation * Vec3::Up * pose.scale.y,
            pose.rotation * Vec3::Forward * pose.scale.z, pose.position};
}

void AddShape(Mesh& mesh, const Solid& shape, const Frame& frame, const Paint& paint) {
    std::vector<Solid::Triangle> triangles = shape.Triangles();
    float foot = Infinity;
    float top = -Infinity;
    for (Solid::Triangle& triangle : triangles) {
        for (Vec3& corner : triangle) {
            corner = frame.Apply(corner);
            foot = Min(foot, corner.y);
            top = Max(top, corner.y);
        }
        // Mirroring reverses the winding, so two corners trade places to keep the face turned
        // outwards.
        if (frame.Volume() < 0) {
            std::swap(triangle[1], triangle[2]);
        }
    }
    const auto paintAt = [&](Vec3 corner) {
        // A piece 0.3 high is divided by 0.6, so its foot has depth 0.5 and, without emission,
        // shade 0.935.
        const float depth = (top - corner.y) / Max(top - foot, ShadedHeight);
        return Paint{paint.color.Shaded(Lerp(1, FootShade, depth * (1 - paint.emissive))), paint.emissive, paint.part};
    };
    for (const auto& [a, b, c] : triangles) {
        mesh.AddTriangle(a, b, c, paintAt(a), paintAt(b), paintAt(c));
    }
}

} // namespace orsk
