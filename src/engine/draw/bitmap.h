#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <span>
#include <vector>

namespace orsk {

struct Affine;

/// A colour already multiplied by its alpha, so that blending and filtering are plain sums.
struct Pixel {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Pixel From(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
    constexpr Pixel operator+(Pixel p) const { return {r + p.r, g + p.g, b + p.b, a + p.a}; }
    constexpr Pixel operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Pixel& operator+=(Pixel p) { return *this = *this + p; }
    constexpr Pixel Over(Pixel below) const { return *this + below * (1 - a); }
};

/// A picture being prepared for the atlas. Row 0 is the top.
class Bitmap {
public:
    enum class Alpha { Straight, Premultiplied };

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}
    /// Four bytes a pixel: red, green, blue, alpha.
    static Bitmap FromBytes(int columns, int rows, std::span<const std::uint8_t> bytes, Alpha alpha);
    /// Premultiplied, in the same order.
    std::vector<std::uint8_t> ToBytes() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {float(width), float(height)}; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    /// Lays `picture` over this one.
    void Draw(const Bitmap& picture, int left, int top);
    /// `place` takes its pixels to ours.
    void Draw(const Bitmap& picture, const Affine& place);

    /// For each pixel, row by row, how far it is from the edge of what is opaque; negative inside.
    std::vector<float> EdgeDistances() const;
    /// Lights the shape from above, with a rim `bevel` pixels wide.
    void Shade(float bevel);
    /// Draws round the shape, and `drop` pixels further below it.
    void Outline(float thickness, int drop, Color color);

private:
    Pixel AtOrClear(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? At(x, y) : Pixel{}; }
    /// Blends the four nearest pixels.
    Pixel Sample(Vec2 point) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace orsk
