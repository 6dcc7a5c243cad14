#pragma once

#include "platform/world/mesh_batches.h"
#include "platform/world/quad_batch.h"
#include "platform/world/targets.h"

#include <map>

namespace orsk {

/// Draws what a camera sees: the sun's shadow map, the solid meshes, then all that is see-through.
class WorldRenderer {
public:
    WorldRenderer();

    /// Into the camera's part of the window's back buffer, which it leaves bound.
    void Draw(const Camera& camera, Vec2 windowSize, DrawStats& stats);

private:
    /// All that the landscape's shadows depend on.
    struct LandShadowKey {
        SharedMesh mesh;
        std::array<Vec3, 4> vectors;
        std::array<Quat, 2> rotations;
        Vec2 viewHalfSize;
        int size = 0;

        bool operator==(const LandShadowKey&) const = default;
    };

    void AddSpotShadows();
    void Upload(int shadowSize);
    void DrawShadows(int size, DrawStats& stats);
    /// Leaves the map bound, holding the shadows of the largest piece of landscape, whose batch it returns.
    const MeshBatches::Batch* BeginShadows(int size, DrawStats& stats);
    void DrawMeshes(bool seeThrough, int shadowTaps, DrawStats& stats);
    void DrawQuads(QuadBatch::Half half, DrawStats& stats) const;
    /// Compiles it on first use.
    void UseMeshProgram(std::string_view variant, int shadowTaps);

    WorldList list;
    MeshBatches meshes;
    QuadBatch quads;
    ShadowMap shadowMap;
    /// Half of all triangles, so they are drawn again only when the view moves.
    ShadowMap landShadows;
    LandShadowKey landShadowKey;
    WorldTarget target;
    gl::Buffer frameUniforms;
    gl::Program quadProgram;
    std::map<std::pair<std::string_view, int>, gl::Program> meshPrograms;
};

} // namespace orsk
