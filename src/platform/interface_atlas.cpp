/*
 * Packs a white pixel, glyph fields and painted sprites into one texture, in rows called shelves,
 * and remembers where each went. A lookup that misses makes the bitmap, and Add frames it, finds
 * it a shelf and uploads it. When no further shelf fits, the callback runs first, because vertices
 * already queued still point at the old contents; then everything is forgotten and packing starts
 * over. So a uv or a glyph reference holds only until the next lookup that misses.
 */
#include "platform/interface_atlas.h"

#include "engine/draw/font.h"
#include "engine/draw/sprite.h"
#include "platform/sprite_painter.h"

namespace orsk {
namespace {

constexpr int Width = 2048;
constexpr int Height = 4096;
constexpr float SmallestSprite = 24;
constexpr float LargestSprite = 1024;
/// A sprite seldom lies on whole pixels, and stays sharp if it has some to spare.
constexpr float Oversampling = 1.3f;

Vec2 ToUv(int x, int y) { return {float(x) / Width, float(y) / Height}; }

/// Repeats the edge all round, so that filtering never reads a neighbour in the atlas.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap padded(bitmap.Width() + 2, bitmap.Height() + 2);
    for (int y = 0; y < padded.Height() && bitmap.Width() > 0; ++y) {
        for (int x = 0; x < padded.Width(); ++x) {
            padded.At(x, y) = bitmap.At(Clamp(x - 1, 0, bitmap.Width() - 1), Clamp(y - 1, 0, bitmap.Height() - 1));
        }
    }
    return padded;
}

} // namespace

InterfaceAtlas::InterfaceAtlas(std::function<void()> drawPending)
    : beforeClearing(std::move(drawPending)), texture(gl::MakeTexture(Width, Height, GL_RGBA8)) {
    Clear();
}

// Clear adds the white pixel before anything else, so with its gutter it covers the first three
// texels each way, and filtering at (1, 1) reads nothing but white.
Rect InterfaceAtlas::WhiteUv() { return {ToUv(1, 1), ToUv(1, 1)}; }

const InterfaceAtlas::Glyph& InterfaceAtlas::GlyphOf(char32_t character) {
    if (const auto found = glyphs.find(character); found != glyphs.end()) {
        return found->second;
    }
    const GlyphField field = Font::Field(character);
    const Rect uv = Add(field.bitmap);
    // The map is indexed only after Add, which may have emptied it.
    return glyphs[character] = {uv, field.bounds};
}

Rect InterfaceAtlas::UvOf(const Sprite& sprite, float size) {
    const std::uint64_t key = std::uint64_t{sprite.Identity().slot} << 32 | sprite.Identity().generation;
    size = Clamp(size, SmallestSprite, LargestSprite);
    for (const Copy& copy : sprites[key]) {
        // Asking for 100 stores 130 pixels, which then serve sizes from about 69 to 144.
        if (float(copy.size) >= size * 0.9f && float(copy.size) <= size * 1.9f) {
            return copy.uv;
        }
    }
    const int pixels = RoundToInt(size > 256 ? size : size * Oversampling);
    const Rect uv = Add(PaintSprite(sprite, pixels));
    sprites[key].push_back({pixels, uv});
    return uv;
}

void InterfaceAtlas::Clear() {
    shelves.clear();
    glyphs.clear();
    sprites.clear();
    Bitmap white(1, 1);
    white.At(0, 0) = Pixel::From(Color::White);
    Add(white);
}

Rect InterfaceAtlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = WithGutter(bitmap);
    Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
    const int left = std::exchange(shelf.used, shelf.used + padded.Width());
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, shelf.top, padded.Width(), padded.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.ToBytes().data());
    // The first corner is the bitmap's last row, since its rows go down while the interface's y
    // goes up.
    return {ToUv(left + 1, shelf.top + 1 + bitmap.Height()), ToUv(left + 1 + bitmap.Width(), shelf.top + 1)};
}

InterfaceAtlas::Shelf& InterfaceAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        // The upper limit keeps low bitmaps off tall shelves: a height of 20 accepts shelves of 20
        // to 38, and would open one of 24.
        if (shelf.height >= height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= Width) {
            return shelf;
        }
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const int roomyHeight = (height + 7) / 8 * 8;
    if (top + roomyHeight > Height) {
        beforeClearing();
        Clear();
        return ShelfFor(width, height);
    }
    return shelves.emplace_back(top, roomyHeight, 0);
}

} // namespace orsk
