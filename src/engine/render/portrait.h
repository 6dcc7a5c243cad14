#pragma once

#include "engine/render/mesh.h"

namespace orsk {

/// How a mesh sits for its picture.
struct PortraitView {
    /// How far the model is turned from facing the viewer, and how far the viewer looks down, in degrees.
    float turn = 30;
    float pitch = 18;
    /// Above 1 it moves in on the top of the model.
    float zoom = 1;
};

/// Paints a mesh, framed to fit and outlined, on a clear ground; it needs no window. Gives `size` rows of `size` RGBA
/// pixels, top row first, with straight alpha. `parts` are the poses of a mesh that has parts.
std::vector<std::uint8_t> PaintPortrait(const Mesh& mesh, int size, std::span<const Pose> parts = {},
                                        const PortraitView& view = {});

} // namespace orsk
