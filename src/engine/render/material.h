#pragma once

#include "engine/math/color.h"

namespace orsk {

/// How a mesh's faces answer the light.
enum class Surface {
    Lit,
    /// The plain colours.
    Unlit,
    /// Lit, with drifting ripples. A vertex's `emissive` is foam here: 1 at the shore, 0 in open water.
    Water,
    /// Glows, under a drifting crust.
    Lava,
    /// Adds its light to what is behind it.
    Additive,
    /// Chevrons that run along a strip that `MakeArrowStrip` made. A vertex's `emissive` is its distance along the
    /// strip, counted in chevrons, and its `part` is the side that it is on, 0 or 1.
    Arrows,
};

/// What one use of a mesh adds to the mesh's own paint. Only `surface`, `sortOrder` and being see-through part a batch.
struct Material {
    Surface surface = Surface::Lit;
    /// Multiplies the colours.
    Color tint;
    /// Replaces the colours, as far as its alpha says, and is shaded like them: ice, stone, a ghost.
    Color coat = Color::Clear;
    /// Added after lighting, times its alpha.
    Color emission = Color::Clear;
    float opacity = 1;
    /// Among see-through things, a higher order is drawn later.
    int sortOrder = 0;
    bool castsShadow = true;
};

} // namespace orsk
