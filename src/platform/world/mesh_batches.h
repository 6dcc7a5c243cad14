#pragma once

#include "engine/render/world_list.h"
#include "platform/world/mesh_cache.h"

namespace orsk {

/// A frame's meshes, gathered into one instanced draw call for each mesh and surface.
///
/// The matrices of all instances, one for each rigid part, go into one texture that the vertex shader reads.
class MeshBatches {
public:
    struct Batch {
        const SharedMesh* mesh;
        Surface surface;
        bool seeThrough;
        int first;
        int count;
        /// The instances that cast a shadow come first.
        int casters;
    };

    /// Sorts, poses and uploads. The matrix texture is left bound to the active unit.
    void Prepare(const WorldList& list);
    /// The solid ones, then the see-through ones in their order.
    const std::vector<Batch>& All() const { return batches; }
    /// Its item, when the batch is one large, rigid mesh; else null.
    const WorldList::MeshItem* AsLandscape(const Batch& batch) const;
    // These draw with the program in use.
    void DrawCasters(const Batch& batch, DrawStats& stats);
    void DrawInView(const Batch& batch, const WorldList& list, DrawStats& stats);

private:
    struct Instance {
        Color tint;
        Color coat;
        Color emission;
        float firstMatrix;
        float lastPart;
    };
    /// Three rows of four.
    using Matrix = std::array<float, 12>;

    void Sort(const WorldList& list);
    void AddInstance(const WorldList::MeshItem& item);
    void AddMatrix(const Pose& outer, const Pose& inner);
    void UploadMatrices();
    void DrawBound(int firstInstance, int count, int triangles, DrawStats& stats) const;

    MeshCache cache;
    gl::Buffer instanceBuffer;
    gl::Texture matrixTexture;
    int matrixRows = 0;
    std::vector<const WorldList::MeshItem*> order;
    std::vector<Batch> batches;
    std::vector<Instance> instances;
    std::vector<Matrix> matrices;
    std::vector<Pose> parts;
};

} // namespace orsk
