/*
 * Paints the stamps by formula into a square grid of cells and tells where a point of a stamp
 * falls in it. For each pixel the painter finds the cell's stamp, samples its shape there and
 * packs the result as premultiplied grey. Most shapes are distances to an outline, joined with
 * Max, cut with Min and turned into soft-edged cover at the end. Painting and look-up share the
 * grid size and the cell margin, so they have to change together.
 */
#include "platform/world/stamp_atlas.h"

#include "engine/base/enum_names.h"
#include "platform/world/packed_color.h"

namespace orsk {
namespace {

constexpr int Columns = 4;
constexpr int CellSize = 128;
constexpr int AtlasSize = Columns * CellSize;
// A stamp's number picks its cell. The sixteen stamps fill the grid, so one more needs another
// column.
static_assert(Count(EnumNames<Stamp>()) <= Columns * Columns);

/// A stamp runs from -1 to 1, and its cell a little further, so that neighbours never bleed into it.
constexpr float CellReach = 1.1f;

// Cover ends up as the alpha, and brightness only darkens the grey within it.
struct Texel {
    float cover = 0;
    float brightness = 1;
};

// Shapes are given as depths: how far a point is inside, and below 0 how far outside.

float Cover(float depth) { return Clamp01(depth * CellSize / 3 + 0.5f); }
// Half is half the thickness: a middle of 0.94 and a half of 0.04 cover 0.9 to 0.98.
float Band(float value, float middle, float half) { return half - std::abs(value - middle); }
float Ball(Vec2 p, Vec2 center, float radius) { return radius - Distance(p, center); }

// Projects the point onto the line between the ends and measures from there, as if a ball had been
// dragged along it. The ends must differ, or the division is by zero.
float Stroke(Vec2 p, Vec2 from, Vec2 to, float half) {
    return Ball(p, Lerp(from, to, Dot(p - from, to - from) / (to - from).SqrLength()), half);
}

/// Folds the plane so that what is drawn about the +y axis, for x above 0, is mirrored and repeated around the middle.
Vec2 Fold(Vec2 p, int repeats) {
    // The angle is taken from the +y axis. Six repeats give wedges of 30 degrees, and a point at
    // 50 degrees lands at 10.
    const float angle = PingPong(std::atan2(p.x, p.y), Pi / float(repeats));
    return Vec2{std::sin(angle), std::cos(angle)} * p.Length();
}

/// A darker edge lets a small symbol read against any ground.
Texel Outlined(float depth) { return {Cover(depth + 0.1f), Lerp(0.4f, 1, Cover(depth))}; }

Texel Puff(Vec2 p) {
    // The greatest depth wins, which merges the four balls into one cloud.
    const float depth = Max(Max(Ball(p, {-0.4f, -0.15f}, 0.52f), Ball(p, {0.42f, -0.1f}, 0.5f)),
                            Max(Ball(p, {-0.05f, 0.35f}, 0.58f), Ball(p, {0.05f, -0.42f}, 0.48f)));
    return {SmoothStep(0, 1, depth * 6), Lerp(0.86f, 1, p.y + 0.5f)};
}

Texel Flame(Vec2 p) {
    // The ball below and the tapering tongue above meet at y = -0.4, where both are 0.58 wide to
    // each side: 0.6 less 0.02.
    const float height = InverseLerp(-0.4f, 1, p.y);
    const float aside = std::abs(p.x - 0.14f * height * std::sin(height * 6));
    const float depth = p.y < -0.4f ? Ball(p, {0, -0.4f}, 0.58f)
                                    : 0.6f * std::cos(height * Pi / 2) * (1 - height * 0.45f) - aside - 0.02f;
    return {Cover(depth), Lerp(0.86f, 1, depth * 5)};
}

// One arm and one twig are enough, as folding makes six arms with a twig on either side.
float Flake(Vec2 p) {
    const Vec2 arm = Fold(p, 6);
    return Max(Stroke(arm, {}, {0, 0.88f}, 0.08f), Stroke(arm, {0, 0.45f}, {0.22f, 0.68f}, 0.065f));
}

Texel Splat(Vec2 p) {
    const float angle = std::atan2(p.x, p.y);
    // Whole multiples of the angle let the edge close without a step where the angle jumps from Pi
    // to -Pi.
    const float edge =
        0.84f + 0.06f * std::sin(angle * 5) + 0.04f * std::sin(angle * 8 + 1) + 0.03f * std::sin(angle * 13);
    return {SmoothStep(0, 1, (edge - p.Length()) * 9) * Lerp(1, 0.72f, p.Length())};
}

float Target(Vec2 p) {
    const Vec2 arm = Fold(p, 4);
    // The ring is cut away within 0.17 of each axis, and the four ticks stand in those gaps.
    return Max(Min(Band(p.Length(), 0.76f, 0.075f), arm.x - 0.17f), Stroke(arm, {0, 0.52f}, {0, 0.9f}, 0.08f));
}

float Runes(Vec2 p) {
    const Vec2 sign = Fold(p, 8);
    // The slanted stroke ends about 31 degrees from the axis, at the edge of its 30 degree wedge,
    // so the mirrored strokes join into a star.
    const Vec2 point = Fold(p, 6);
    const float circles = Max(Band(p.Length(), 0.94f, 0.04f), Band(p.Length(), 0.62f, 0.024f));
    const float fork =
        Max(Stroke(sign, {0, 0.7f}, {0, 0.86f}, 0.028f), Stroke(sign, {0, 0.77f}, {0.08f, 0.85f}, 0.028f));
    return Max(Max(circles, fork),
               Max(Ball(sign, {0.3f, 0.72f}, 0.035f), Stroke(point, {0, 0.6f}, {0.18f, 0.3f}, 0.024f)));
}

Texel Sample(Stamp stamp, Vec2 p) {
    const float radius = p.Length();
    const Vec2 quarter{std::abs(p.x), std::abs(p.y)};
    switch (stamp) {
    case Stamp::Soft: return {SmoothStep(1, 0, radius) * Lerp(1, 0.7f, radius)};
    case Stamp::Solid: return {1};
    case Stamp::Beam: return {SmoothStep(0, 1, (1 - quarter.x) * 1.6f)};
    case Stamp::Disc: return {SmoothStep(0, 1, (1 - radius) * 6)};
    case Stamp::Puff: return Puff(p);
    case Stamp::Spark: return {Cover((1 - std::pow(quarter.x, 0.55f) - std::pow(quarter.y, 0.55f)) * 0.3f)};
    case Stamp::Ring: return {Cover(Band(radius, 0.88f, 0.09f))};
    case Stamp::Wave: return {Cover(0.97f - radius) * Max(std::pow(radius, 5.f) * 0.75f, Cover(radius - 0.92f))};
    case Stamp::Flame: return Flame(p);
    // One straight edge through the tip at 0.8 is enough, since the folding repeats it for both
    // sides of all five points.
    case Stamp::Star: return Outlined(Dot(Vec2{0, 0.8f} - Fold(p, 5), {0.89f, 0.45f}));
    case Stamp::Plus: return Outlined(Min(0.82f - Max(quarter.x, quarter.y), 0.27f - Min(quarter.x, quarter.y)));
    case Stamp::Flake: return {Cover(Flake(p))};
    case Stamp::Chevron: return Outlined(Stroke({quarter.x, p.y}, {0, 0.35f}, {0.62f, -0.3f}, 0.22f));
    case Stamp::Splat: return Splat(p);
    case Stamp::Target: return {Cover(Target(p))};
    case Stamp::Runes: return {Cover(Runes(p))};
    }
    return {};
}

} // namespace

gl::Texture MakeStampAtlas() {
    // Samples at pixel centres: pixel 0 of a cell gives -1.091 and pixel 127 gives 1.091, so the
    // margin is painted too.
    const auto withinCell = [](int pixel) { return ((float(pixel % CellSize) + 0.5f) / CellSize * 2 - 1) * CellReach; };
    std::vector<PackedColor> pixels;
    for (int y = 0; y < AtlasSize; ++y) {
        for (int x = 0; x < AtlasSize; ++x) {
            // Pixel (200, 300) is in column 1 of row 2, which is stamp 9.
            const auto stamp = static_cast<Stamp>(y / CellSize * Columns + x / CellSize);
            const Texel texel = Sample(stamp, {withinCell(x), withinCell(y)});
            pixels.push_back(Pack(Color::White.Shaded(texel.brightness * texel.cover).WithAlpha(texel.cover)));
        }
    }
    gl::Texture atlas = gl::MakeTexture(AtlasSize, AtlasSize, GL_RGBA8, GL_LINEAR, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, AtlasSize, AtlasSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return atlas;
}

Vec2 PlaceInAtlas(Stamp stamp, Vec2 at) {
    const int row = static_cast<int>(stamp) / Columns;
    const Vec2 middle{float(static_cast<int>(stamp) % Columns) + 0.5f, float(row) + 0.5f};
    // Here a stamp runs from 0 to 1. For stamp 9 the point (1, 0.5) is 0.4545 of a cell right of
    // the middle (1.5, 2.5), which gives about (0.489, 0.625).
    return (middle + (at - Vec2{0.5f, 0.5f}) / CellReach) / Columns;
}

} // namespace orsk
