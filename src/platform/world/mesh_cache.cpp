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
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(&vertex), sizeof vertex});
    }
};

PackedVertex PackVertex(const MeshVertex& vertex) {
    const auto byte = [](float axis) { return static_cast<std::int8_t>(RoundToInt(axis * 127)); };
    return {vertex.position,
            {byte(vertex.normal.x), byte(vertex.normal.y), byte(vertex.normal.z), 0},
            Pack(vertex.paint.color),
            vertex.paint.emissive,
            static_cast<float>(vertex.paint.part)};
}

/// Fills the bound buffers. Triangles of one flat face share their corners, which spares a third of the vertices.
void Upload(const Mesh& mesh) {
    std::vector<PackedVertex> vertices;
    std::vector<GLuint> indices;
    std::unordered_map<PackedVertex, GLuint, VertexHash> known(mesh.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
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
    gl::Attribute(3, 2, GL_FLOAT, stride, offsetof(PackedVertex, emissive));
}

} // namespace

void MeshCache::Bind(const SharedMesh& mesh) {
    Entry& entry = entries[mesh.get()];
    glBindVertexArray(entry.layout);
    if (entry.source.expired()) {
        entry.source = mesh;
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
        Upload(*mesh);
    }
}

void MeshCache::DropUnused() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

} // namespace orsk
