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
    void AddSpotShadows();
    void Upload(int shadowSize);
    void DrawShadows(int size, DrawStats& stats);
    void DrawMeshes(bool seeThrough, int shadowTaps, DrawStats& stats);
    void DrawQuads(QuadBatch::Half half, DrawStats& stats) const;
    /// Compiles it on first use.
    void UseMeshProgram(std::string_view variant, int shadowTaps);

    WorldList list;
    MeshBatches meshes;
    QuadBatch quads;
    ShadowMap shadowMap;
    WorldTarget target;
    gl::Buffer frameUniforms;
    gl::Program quadProgram;
    std::map<std::pair<std::string_view, int>, gl::Program> meshPrograms;
};

} // namespace orsk
