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
    /// The same, with only the triangles that reach into the view; it returns their number. `inView` is the mesh's pose
    /// as the camera sees it. They are chosen anew only when something has moved.
    int BindVisible(const SharedMesh& mesh, const Pose& inView, Vec2 viewHalfSize);
    void DropUnused();

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        std::vector<GLuint> allIndices;
        gl::Buffer visibleIndices;
        int visibleTriangles = 0;
        Pose inView;
        Vec2 viewHalfSize;
    };

    std::unordered_map<const Mesh*, Entry> entries;
    std::vector<GLuint> chosen;
};

} // namespace orsk
