#pragma once

#include "engine/models/solid.h"
#include "engine/render/mesh.h"

namespace orsk {

/// Three axes and an origin. Unlike a `Pose` it composes exactly, through any stretching and mirroring.
struct Frame {
    Vec3 x = Vec3::Right;
    Vec3 y = Vec3::Up;
    Vec3 z = Vec3::Forward;
    Vec3 origin;

    static Frame Of(const Pose& pose);

    Vec3 Turn(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    Vec3 Apply(Vec3 local) const { return origin + Turn(local); }
    Frame operator*(const Frame& local) const {
        return {Turn(local.x), Turn(local.y), Turn(local.z), Apply(local.origin)};
    }
    /// Negative when it mirrors.
    float Volume() const { return Dot(x, Cross(y, z)); }
};

/// Adds the shape's faces, a little darker towards its foot so that stacked pieces stand apart.
void AddShape(Mesh& mesh, const Solid& shape, const Frame& frame, const Paint& paint);
inline void AddShape(Mesh& mesh, const Solid& shape, const Pose& pose, const Paint& paint) {
    AddShape(mesh, shape, Frame::Of(pose), paint);
}

} // namespace orsk
