#pragma once

#include "engine/render/world_list.h"
#include "platform/gl.h"
#include "platform/world/packed_color.h"

namespace orsk {

/// All the particles, lines and ground marks of a frame, which take two draw calls between them.
class QuadBatch {
public:
    /// The see-through meshes are drawn between the two.
    enum class Half { BelowOrderZero, Rest };

    QuadBatch();

    /// Sorts and uploads. The stamps are left bound to the active texture unit.
    void Prepare(const WorldList& list);
    void Draw(Half half, DrawStats& stats) const;

private:
    struct Vertex {
        Vec3 position;
        Vec2 inAtlas;
        PackedColor premultiplied;
    };

    gl::Texture stamps;
    gl::VertexArray layout;
    gl::Buffer buffer;
    std::vector<const WorldList::Quad*> order;
    std::vector<Vertex> vertices;
    int verticesBelowZero = 0;
};

} // namespace orsk
