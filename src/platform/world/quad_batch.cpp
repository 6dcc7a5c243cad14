/*
 * Turns a frame's quads into one sorted list of triangles, uploads it once and draws it in two
 * runs, split where the sort order reaches 0. Prepare must come before Draw, which relies on the
 * split and on the stamps that it leaves bound.
 */
#include "platform/world/quad_batch.h"

#include "platform/world/stamp_atlas.h"

#include <algorithm>

namespace orsk {

QuadBatch::QuadBatch() : stamps(MakeStampAtlas()) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, inAtlas));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, premultiplied));
    glBindVertexArray(0);
}

void QuadBatch::Prepare(const WorldList& list) {
    order.clear();
    for (const WorldList::Quad& quad : list.quads) {
        order.push_back(&quad);
    }
    // The address settles ties, since this sort alone does not keep equal elements in place.
    std::ranges::sort(order, {}, [](const WorldList::Quad* quad) { return std::pair(quad->sortOrder, quad); });

    vertices.clear();
    verticesBelowZero = 0;
    for (const WorldList::Quad* quad : order) {
        for (const int index : {0, 1, 2, 0, 2, 3}) {
            const auto& [position, at, ink] = quad->corners[index];
            // Full glow leaves an alpha of 0, so the blend only adds light; without glow it is
            // ordinary paint.
            const Color premultiplied = ink.color.Shaded(ink.color.a).WithAlpha(ink.color.a * (1 - ink.glow));
            vertices.push_back({position, PlaceInAtlas(quad->stamp, at), Pack(premultiplied)});
        }
        // The order is sorted, so the last quad below 0 sets the split.
        if (quad->sortOrder < 0) {
            verticesBelowZero = Count(vertices);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::Fill(GL_ARRAY_BUFFER, vertices);
    glBindTexture(GL_TEXTURE_2D, stamps);
}

void QuadBatch::Draw(Half half, DrawStats& stats) const {
    // With 12 of 30 vertices below zero, the first half draws 0 to 11 and the rest 12 to 29.
    const int first = half == Half::Rest ? verticesBelowZero : 0;
    const int count = (half == Half::Rest ? Count(vertices) : verticesBelowZero) - first;
    if (count > 0) {
        glBindVertexArray(layout);
        glDrawArrays(GL_TRIANGLES, first, count);
        stats.Count(count / 3);
    }
}

} // namespace orsk
