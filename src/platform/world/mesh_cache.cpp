/*
 * Keeps meshes on the GPU, keyed by address, and uploads each when it is first bound. Equal
 * vertices are merged, and the indices also stay in memory, so that a large mesh can be cut down
 * to the triangles a view shows. Both ways of binding leave a vertex array and an index buffer
 * ready for the draw that follows. An entry does not keep its mesh alive.
 */
#include "platform/world/mesh_cache.h"

#include "platform/world/packed_color.h"

namespace orsk {
namespace {

struct PackedVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    PackedColor color;
    float emissive;
    float part;

    bool operator==(const PackedVertex&) const = default;
};

struct VertexHash {
    std::size_t operator()(const PackedVertex& vertex) const {
        // Hashes the raw bytes, so PackedVertex must have no padding, or equal vertices could hash
        // apart.
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(&vertex), sizeof vertex});
    }
};

PackedVertex PackVertex(const MeshVertex& vertex) {
    // Maps -1 to 1 onto -127 to 127, which keeps both directions symmetric.
    const auto byte = [](float axis) { return static_cast<std::int8_t>(RoundToInt(axis * 127)); };
    return {vertex.position,
            {byte(vertex.normal.x), byte(vertex.normal.y), byte(vertex.normal.z), 0},
            Pack(vertex.paint.color),
            vertex.paint.emissive,
            static_cast<float>(vertex.paint.part)};
}

/// Fills the bound buffers, and returns the indices. Triangles of one flat face share their corners.
std::vector<GLuint> Upload(const Mesh& mesh) {
    std::vector<PackedVertex> vertices;
    std::vector<GLuint> indices;
    std::unordered_map<PackedVertex, GLuint, VertexHash> known(mesh.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
        // A new vertex gets the next free index and a known one keeps its old index. A flat,
        // evenly painted square of 6 corners stores 4 vertices, with indices such as 0 1 2 0 2 3.
        const auto [place, added] = known.try_emplace(PackVertex(vertex), Count(vertices));
        if (added) {
            vertices.push_back(place->first);
        }
        indices.push_back(place->second);
    }
    gl::Fill(GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);

    constexpr std::size_t stride = sizeof(PackedVertex);
    gl::Attribute(0, 3, GL_FLOAT, stride, offsetof(PackedVertex, position));
    gl::Attribute(1, 4, GL_BYTE, stride, offsetof(PackedVertex, normal));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, color));
    // Two floats from here take in `part` as well, so it must directly follow `emissive`.
    gl::Attribute(3, 2, GL_FLOAT, stride, offsetof(PackedVertex, emissive));
    return indices;
}

bool Shows(std::span<const MeshVertex> triangle, const Pose& inView, Vec2 halfSize) {
    const Vec3 a = inView.Apply(triangle[0].position);
    const Vec3 b = inView.Apply(triangle[1].position);
    const Vec3 c = inView.Apply(triangle[2].position);
    Bounds box{a, a};
    box.Include(b);
    box.Include(c);
    // Keeps triangles whose cross product points back at the viewer and whose bounding rectangle
    // touches the view. The rectangle may keep one that just misses a corner, but it drops none
    // that shows.
    return Cross(b - a, c - a).z < 0 && box.max.x >= -halfSize.x && box.min.x <= halfSize.x &&
           box.max.y >= -halfSize.y && box.min.y <= halfSize.y;
}

} // namespace

void MeshCache::Bind(const SharedMesh& mesh) {
    Entry& entry = entries[mesh.get()];
    glBindVertexArray(entry.layout);
    // The vertex array remembers its index buffer, and BindVisible may have left the shorter one
    // there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    // True for a new entry, and also when a mesh has died and another now has its address.
    if (entry.source.expired()) {
        entry.source = mesh;
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
        entry.allIndices = Upload(*mesh);
    }
}

int MeshCache::BindVisible(const SharedMesh& mesh, const Pose& inView, Vec2 viewHalfSize) {
    // Comes first because it fills `allIndices` on first use.
    Bind(mesh);
    Entry& entry = entries[mesh.get()];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.visibleIndices);
    // While neither the view nor the mesh moves, the last selection is used again.
    if (entry.viewHalfSize != viewHalfSize || entry.inView.position != inView.position ||
        entry.inView.rotation != inView.rotation || entry.inView.scale != inView.scale) {
        entry.inView = inView;
        entry.viewHalfSize = viewHalfSize;
        chosen.clear();
        for (int first = 0; first < mesh->TriangleCount() * 3; first += 3) {
            if (Shows(std::span(mesh->vertices).subspan(first, 3), inView, viewHalfSize)) {
                // The mesh's vertices and `allIndices` run in step, three to a triangle, so
                // `first` fits both.
                chosen.insert(chosen.end(), entry.allIndices.begin() + first, entry.allIndices.begin() + first + 3);
            }
        }
        gl::Fill(GL_ELEMENT_ARRAY_BUFFER, chosen, GL_DYNAMIC_DRAW);
        entry.visibleTriangles = Count(chosen) / 3;
    }
    return entry.visibleTriangles;
}

void MeshCache::DropUnused() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

} // namespace orsk
