/*
 * Turns lists of points into ribbons, lightning and a strip mesh for the ground. DrawLightning
 * bends each segment into a zigzag and hands it to DrawRibbon, which has DrawBand lay the coloured
 * band and, if the style has a core, a paler one after it. MakeArrowStrip stands apart and returns
 * a mesh instead of adding to the draw list.
 */
#include "engine/effects/ribbon.h"

#include "engine/effects/ramp.h"
#include "engine/math/random.h"

namespace orsk {
namespace {

void DrawBand(WorldList& list, std::span<const Vec3> points, const RibbonStyle& style, const std::vector<Color>& colors,
              bool core) {
    const Vec3 facing = style.flat ? Vec3::Up : list.view.rotation * -Vec3::Forward;
    const int last = Count(points) - 1;
    std::array<WorldList::Corner, 2> before;
    for (int i = 0; i <= last; ++i) {
        // Needs two points or more, which DrawRibbon ensures; a single one would divide by 0.
        const float share = float(i) / float(last);
        const float width = style.width * Lerp(1, style.taper, share) * (core ? style.core : 1);
        // The direction is taken across both neighbours, so two quads share one edge at a bend and
        // leave no gap. The ends have only one neighbour to go by.
        const Vec3 along = points[Min(i + 1, last)] - points[Max(i - 1, 0)];
        const Vec3 side = Cross(facing, along).Normalized() * (width / 2);
        const Color color = SampleRamp(colors, share);
        const Ink ink{core ? Lerp(color, Color::White.WithAlpha(color.a), 0.85f) : color, style.glow};
        const std::array<WorldList::Corner, 2> edge{
            {{points[i] - side, {0, 0.5f}, ink}, {points[i] + side, {1, 0.5f}, ink}}};
        if (i > 0) {
            list.quads.push_back({{before[0], edge[0], edge[1], before[1]}, style.stamp, style.sortOrder});
        }
        before = edge;
    }
}

} // namespace

void DrawRibbon(WorldList& list, std::span<const Vec3> points, const RibbonStyle& style,
                const std::vector<Color>& colors) {
    if (points.size() < 2 || colors.empty() || style.width <= 0) {
        return;
    }
    DrawBand(list, points, style, colors, false);
    if (style.core > 0) {
        DrawBand(list, points, style, colors, true);
    }
}

void DrawLightning(WorldList& list, std::span<const Vec3> points, const RibbonStyle& style,
                   const std::vector<Color>& colors, float jag, std::uint64_t seed) {
    RandomStream random(seed);
    std::array<Vec3, 17> zigzag;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 along = points[i] - points[i - 1];
        const Vec3 side = Cross(list.view.rotation * Vec3::Forward, along).Normalized();
        // Steps are about 1.8 jags long: a length of 6 with a jag of 0.7 gives 5. The cap of 16
        // leaves room for both end points in the array. The jag must be above 0, as it divides.
        const int steps = Clamp(RoundToInt(along.Length() / (jag * 1.8f)), 2, Count(zigzag) - 1);
        for (int step = 0; step <= steps; ++step) {
            // The ends do not stray, so neighbouring segments meet. Points between alternate
            // sides, and the negative part of the range lets some cross over, which breaks up the
            // regular zigzag.
            const float stray = step % steps == 0 ? 0 : random.Range(-0.3f, 1.f) * (step % 2 == 0 ? jag : -jag);
            zigzag[step] = points[i - 1] + along * (float(step) / float(steps)) + side * stray;
        }
        // Each segment is a ribbon of its own, so taper and colours start over at every point
        // given.
        DrawRibbon(list, std::span(zigzag).first(steps + 1), style, colors);
    }
}

Mesh MakeArrowStrip(std::span<const Vec3> points, float width, float spacing) {
    // With fewer than two points the loop does not run and the mesh stays empty.
    const int last = Count(points) - 1;
    const auto edge = [&](int i, float side) {
        const Vec3 right = Cross(Vec3::Up, points[Min(i + 1, last)] - points[Max(i - 1, 0)]).Normalized();
        return points[i] + right * (side * width / 2) + Vec3::Up * WorldList::GroundLift;
    };
    Mesh mesh;
    float from = 0;
    for (int i = 0; i < last; ++i) {
        // The coordinate along the strip grows by 1 for each spacing covered, so points 3 apart
        // with a spacing of 2 add 1.5. It carries on from segment to segment, so the pattern does
        // not jump at a point.
        const float to = from + Distance(points[i], points[i + 1]) / spacing;
        mesh.AddTriangle(edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), {{}, from, 0}, {{}, to, 0}, {{}, to, 1});
        mesh.AddTriangle(edge(i, -1), edge(i + 1, 1), edge(i, 1), {{}, from, 0}, {{}, to, 1}, {{}, from, 1});
        from = to;
    }
    return mesh;
}

} // namespace orsk
