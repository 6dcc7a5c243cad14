#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <memory>
#include <span>
#include <vector>

namespace orsk {

/// What a face is painted with, and which rigid part of a model carries it.
struct Paint {
    Color color;
    /// From 0, lit by the sun, to 1, shining with its own colour.
    float emissive = 0;
    /// An index into the poses that a `PartPoser` gives. Ignored for a mesh that is drawn without one.
    int part = 0;
};

/// A corner of a triangle, with the face's normal and its paint.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Paint paint;
};

/// Flat-shaded triangles, three vertices each. A face is seen from the side to which `Cross(b - a, c - a)` points,
/// which is the side from which its corners run clockwise.
///
/// A mesh never changes once it is shared. All that is drawn with one mesh takes one draw call.
struct Mesh {
    /// A triangle without area is left out.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint);
    /// Blends the paints of the corners across the face.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Paint& atA, const Paint& atB, const Paint& atC);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint);
    /// Adds a placed and tinted copy of another mesh. A mirroring scale keeps the faces outward.
    void Append(const Mesh& other, const Pose& pose = {}, Color tint = {});

    int TriangleCount() const { return Count(vertices) / 3; }

    std::vector<MeshVertex> vertices;
    /// Kept up by the functions above. Set it last for a mesh whose vertices are local to their parts.
    Bounds bounds;
    /// When set, it is drawn in place of this one at the lowest quality.
    std::shared_ptr<const Mesh> coarse;
};

using SharedMesh = std::shared_ptr<const Mesh>;

inline SharedMesh Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

/// Moves the rigid parts of a mesh. It is asked only when the mesh is drawn, so looks cost nothing with no window.
class PartPoser {
public:
    virtual int PartCount() const = 0;
    /// Gives, for each part, the pose that takes its vertices into the object's space. A scale of 0 hides a part.
    virtual void PoseParts(std::span<Pose> parts) const = 0;

protected:
    ~PartPoser() = default;
};

/// The box around `local` once it is placed at `pose`.
Bounds PlaceBounds(const Bounds& local, const Pose& pose);

} // namespace orsk
