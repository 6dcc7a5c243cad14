#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <array>

namespace orsk {

class Camera;

/// The small pictures from which particles, lines and ground marks are made.
enum class Stamp {
    Soft,
    Solid,
    Beam,
    Disc,
    Puff,
    Spark,
    Ring,
    Wave,
    Flame,
    Star,
    Plus,
    Flake,
    Chevron,
    Splat,
    Target,
    Runes
};

/// The colour of a see-through quad.
struct Ink {
    Color color;
    /// From 0, which covers what is behind, to 1, which adds to it.
    float glow = 0;
};

/// What there is to draw of the world in one frame. The drawables fill it and the renderer reads it.
class WorldList {
public:
    struct MeshItem {
        const SharedMesh* mesh;
        Pose pose;
        Material material;
        const PartPoser* poser;
    };

    struct Corner {
        Vec3 position;
        /// Within the stamp, from 0 to 1.
        Vec2 at;
        Ink ink;
    };

    struct Quad {
        std::array<Corner, 4> corners;
        Stamp stamp;
        int sortOrder;
    };

    /// Marks lie this far above their place, clear of roads and pads, and are drawn before other see-through things.
    static constexpr float GroundLift = 0.22f;
    static constexpr int GroundOrder = -10;

    /// Replaces the contents with what the scene shows to the camera.
    void Collect(const Camera& camera);
    /// Empties the list, for a view of that pose and half size.
    void Begin(const Pose& viewPose, Vec2 viewHalfSize, int qualityLevel);

    bool Sees(Vec3 center, float radius) const;

    /// The mesh and the poser have to outlive the frame.
    void AddMesh(const SharedMesh& mesh, const Pose& pose, const Material& material, const PartPoser* poser = nullptr);
    /// A stamp that reaches `right` and `up` from its centre.
    void AddStamp(Stamp stamp, Vec3 center, Vec3 right, Vec3 up, Ink ink, int sortOrder = 0);

    int quality = 0;
    Pose view;
    Vec2 halfSize;
    std::vector<MeshItem> meshes;
    std::vector<Quad> quads;
};

} // namespace orsk
