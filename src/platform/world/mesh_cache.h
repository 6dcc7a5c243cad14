#pragma once

#include "engine/render/mesh.h"
#include "platform/gl.h"

#include <unordered_map>

namespace orsk {

/// Keeps a copy of each mesh on the graphics card, from its first draw until its last owner lets go.
class MeshCache {
public:
    /// The vertex takes the shader inputs below this one.
    static constexpr GLuint FirstFreeInput = 4;

    /// Binds the mesh's vertex array, with its 32-bit indices.
    void Bind(const SharedMesh& mesh);
    void DropUnused();

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
    };

    std::unordered_map<const Mesh*, Entry> entries;
};

} // namespace orsk
