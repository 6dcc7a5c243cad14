/*
 * Builds flat-shaded triangle lists and the boxes around them. Quads, single-paint triangles and
 * appended meshes all go through the three-paint `AddTriangle`, which alone writes vertices and
 * grows the bounds, so flat faces are dropped in one place.
 */
#include "engine/render/mesh.h"

namespace orsk {

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint) { AddTriangle(a, b, c, paint, paint, paint); }

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Paint& atA, const Paint& atB, const Paint& atC) {
    const Vec3 area = Cross(b - a, c - a);
    // The cross product of a triangle without area has no direction, so dividing by its length
    // below would spoil the normal.
    if (area.SqrLength() < 1e-16f) {
        return;
    }
    if (vertices.empty()) {
        // The box starts at the first corner, so that whatever it held before is not included.
        bounds = {a, a};
    }
    const Vec3 normal = area / area.Length();
    for (const MeshVertex& corner : {MeshVertex{a, normal, atA}, {b, normal, atB}, {c, normal, atC}}) {
        vertices.push_back(corner);
        bounds.Include(corner.position);
    }
}

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint) {
    AddTriangle(a, b, c, paint);
    AddTriangle(a, c, d, paint);
}

void Mesh::Append(const Mesh& other, const Pose& pose, Color tint) {
    // An odd number of negative scales mirrors: (-1, 1, 1) does, (-1, -1, 1) only turns. Mirroring
    // reverses the winding, so the second and third corners are swapped.
    const bool mirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0;
    const auto tinted = [&](Paint paint) { return paint.color = paint.color * tint, paint; };
    for (std::size_t first = 0; first + 2 < other.vertices.size(); first += 3) {
        const MeshVertex& a = other.vertices[first];
        const MeshVertex& b = other.vertices[first + (mirrored ? 2 : 1)];
        const MeshVertex& c = other.vertices[first + (mirrored ? 1 : 2)];
        AddTriangle(pose.Apply(a.position), pose.Apply(b.position), pose.Apply(c.position), tinted(a.paint),
                    tinted(b.paint), tinted(c.paint));
    }
}

Bounds PlaceBounds(const Bounds& local, const Pose& pose) {
    const Vec3 size = local.Size() * pose.scale;
    Vec3 reach;
    // Adding up the turned edges gives the full size: a base of 2 by 2 turned 45 degrees about y
    // spans 1.41 + 1.41 = 2.83 in x and z.
    for (const Vec3 edge : {Vec3{size.x, 0, 0}, Vec3{0, size.y, 0}, Vec3{0, 0, size.z}}) {
        const Vec3 turned = pose.rotation * edge;
        reach += {std::abs(turned.x), std::abs(turned.y), std::abs(turned.z)};
    }
    return Bounds::Around(pose.Apply(local.Center()), reach);
}

} // namespace orsk
