/*
 * Turns a frame's list of meshes into instanced draw calls. Preparing sorts pointers to the items,
 * then walks them once to build batches, instances and matrices in that same order, and uploads
 * the result. Drawing finds its instances by a batch's first index. The pointers reach into the
 * list given to Prepare, so that list must stay alive and unchanged until the drawing is done.
 */
#include "platform/world/mesh_batches.h"

#include <algorithm>
#include <tuple>

namespace orsk {
namespace {

/// The vertex shader relies on this number.
constexpr int MatricesPerRow = 256;
/// A lone, rigid mesh larger than this is landscape, much of which lies outside the view.
constexpr int WorthCulling = 1500;

// Additive and Arrows surfaces count as see-through even at full opacity.
bool IsSeeThrough(const Material& material) {
    return material.opacity * material.tint.a < 1 || material.surface == Surface::Additive ||
           material.surface == Surface::Arrows;
}

/// Items with equal keys share a draw call. Small meshes come first, so the ground behind them is never shaded.
auto BatchKey(const WorldList::MeshItem& item) {
    const bool seeThrough = IsSeeThrough(item.material);
    const Mesh* mesh = item.mesh->get();
    // Compared from left to right, so solid items precede see-through ones. The mesh's address
    // comes last, to part meshes with equally many vertices.
    return std::tuple(seeThrough, seeThrough ? item.material.sortOrder : 0, item.material.surface,
                      mesh->vertices.size(), mesh);
}

} // namespace

void MeshBatches::Prepare(const WorldList& list) {
    cache.DropUnused();
    Sort(list);
    batches.clear();
    instances.clear();
    matrices.clear();
    for (int i = 0; i < Count(order); ++i) {
        const WorldList::MeshItem& item = *order[i];
        // Equal keys are neighbors after the sort, so a changed key is enough to start a new
        // batch.
        if (i == 0 || BatchKey(item) != BatchKey(*order[i - 1])) {
            batches.push_back({item.mesh, item.material.surface, IsSeeThrough(item.material), i});
        }
        Batch& batch = batches.back();
        ++batch.count;
        batch.casters += item.material.castsShadow && !batch.seeThrough ? 1 : 0;
        AddInstance(item);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    gl::Fill(GL_ARRAY_BUFFER, instances);
    UploadMatrices();
}

void MeshBatches::Sort(const WorldList& list) {
    order.clear();
    for (const WorldList::MeshItem& item : list.meshes) {
        order.push_back(&item);
    }
    std::ranges::sort(order, {}, [](const WorldList::MeshItem* item) {
        // False sorts before true, so the casters lead their batch and DrawCasters can draw them
        // as one run. The address settles ties.
        return std::tuple(BatchKey(*item), !item->material.castsShadow, item);
    });
}

void MeshBatches::AddInstance(const WorldList::MeshItem& item) {
    // An item without a poser, or with no parts, still gets one pose and so one matrix.
    parts.assign(item.poser ? Max(item.poser->PartCount(), 1) : 1, Pose{});
    if (item.poser) {
        item.poser->PoseParts(parts);
    }
    const Material& material = item.material;
    // The matrix count is taken before this item adds its own: with 5 stored and 3 parts, it
    // records 5 and 2, and the next item starts at 8.
    instances.push_back({material.tint.WithAlpha(material.tint.a * material.opacity), material.coat, material.emission,
                         float(matrices.size()), float(parts.size() - 1)});
    for (const Pose& part : parts) {
        AddMatrix(item.pose, part);
    }
}

void MeshBatches::AddMatrix(const Pose& outer, const Pose& inner) {
    // Directions go through the inner pose and then the outer, without their positions. The
    // results are the matrix's columns, though it is stored by rows.
    const auto axis = [&](Vec3 unit) {
        return outer.rotation * (outer.scale * (inner.rotation * (inner.scale * unit)));
    };
    const Vec3 x = axis(Vec3::Right);
    const Vec3 y = axis(Vec3::Up);
    const Vec3 z = axis(Vec3::Forward);
    const Vec3 at = outer.Apply(inner.position);
    matrices.push_back({x.x, y.x, z.x, at.x, x.y, y.y, z.y, at.y, x.z, y.z, z.z, at.z});
}

void MeshBatches::UploadMatrices() {
    // There is always at least one row, even for an empty frame: 0 matrices give 1, and 256 give
    // 2. The padding below lets whole rows be uploaded.
    const int rows = Count(matrices) / MatricesPerRow + 1;
    matrices.resize(std::size_t(rows) * MatricesPerRow);
    if (rows > matrixRows) {
        // Twice the need, so that a slowly growing scene seldom makes a new texture.
        matrixRows = rows * 2;
        matrixTexture = gl::MakeTexture(MatricesPerRow * 3, matrixRows, GL_RGBA32F, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, matrixTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, MatricesPerRow * 3, rows, GL_RGBA, GL_FLOAT, matrices.data());
}

const WorldList::MeshItem* MeshBatches::AsLandscape(const Batch& batch) const {
    const WorldList::MeshItem* item = order[batch.first];
    // A poser can move parts separately, so one pose would not do for culling.
    return batch.count == 1 && !item->poser && (*batch.mesh)->TriangleCount() > WorthCulling ? item : nullptr;
}

void MeshBatches::DrawCasters(const Batch& batch, DrawStats& stats) {
    cache.Bind(*batch.mesh);
    DrawBound(batch.first, batch.casters, (*batch.mesh)->TriangleCount(), stats);
}

void MeshBatches::DrawInView(const Batch& batch, const WorldList& list, DrawStats& stats) {
    int triangles = (*batch.mesh)->TriangleCount();
    if (const WorldList::MeshItem* land = AsLandscape(batch)) {
        triangles = cache.BindVisible(*batch.mesh, land->pose.RelativeTo(list.view), list.halfSize);
    } else {
        cache.Bind(*batch.mesh);
    }
    DrawBound(batch.first, batch.count, triangles, stats);
}

void MeshBatches::DrawBound(int firstInstance, int count, int triangles, DrawStats& stats) const {
    if (count == 0 || triangles == 0) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    GLuint input = MeshCache::FirstFreeInput;
    // OpenGL ES 3.0 has no first-instance argument, so the attributes start at the batch's own
    // bytes instead.
    std::size_t offset = firstInstance * sizeof(Instance);
    // These counts must follow the fields of Instance in order.
    for (const int floats : {4, 4, 4, 2}) {
        gl::Attribute(input, floats, GL_FLOAT, sizeof(Instance), offset);
        glVertexAttribDivisor(input++, 1);
        offset += floats * sizeof(float);
    }
    // Indices come from the buffer that the cache's last bind left in the vertex array.
    glDrawElementsInstanced(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr, count);
    stats.Count(triangles * count);
}

} // namespace orsk
