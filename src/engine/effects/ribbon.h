#pragma once

#include "engine/render/world_list.h"

namespace orsk {

/// How a band through a row of points is drawn.
struct RibbonStyle {
    float width = 0.5f;
    /// The width at the last point, as a share of that at the first.
    float taper = 1;
    /// From 0, paint, to 1, light.
    float glow = 0.15f;
    /// The width of a white-hot middle, as a share of the whole.
    float core = 0.34f;
    /// `Beam` has soft edges and `Solid` hard ones.
    Stamp stamp = Stamp::Beam;
    /// It lies level, where otherwise it faces the viewer.
    bool flat = false;
    int sortOrder = 0;
};

/// `colors` are spread evenly from the first point to the last.
void DrawRibbon(WorldList& list, std::span<const Vec3> points, const RibbonStyle& style,
                const std::vector<Color>& colors);

/// The same, with each stretch broken into a zigzag that strays by up to `jag`.
void DrawLightning(WorldList& list, std::span<const Vec3> points, const RibbonStyle& style,
                   const std::vector<Color>& colors, float jag, std::uint64_t seed);

/// A level strip along the points, to be drawn with `Surface::Arrows`: the way that a wave will take.
Mesh MakeArrowStrip(std::span<const Vec3> points, float width, float spacing);

} // namespace orsk
