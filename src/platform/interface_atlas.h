#pragma once

#include "engine/draw/bitmap.h"
#include "platform/gl.h"

#include <functional>
#include <unordered_map>

namespace orsk {

class Sprite;

/// The one texture that holds the interface's characters and sprites, each added when it is first drawn.
class InterfaceAtlas {
public:
    struct Glyph {
        Rect uv;
        /// In ems from the character's origin.
        Rect bounds;
    };

    /// When it is full it starts afresh, after calling `drawPending` to finish with what it held.
    explicit InterfaceAtlas(std::function<void()> drawPending);

    GLuint Texture() const { return texture; }
    /// A place that is plain white.
    static Rect WhiteUv();
    const Glyph& GlyphOf(char32_t character);
    /// `size` is the longer side, in pixels on the screen.
    Rect UvOf(const Sprite& sprite, float size);

private:
    struct Copy {
        int size;
        Rect uv;
    };
    struct Shelf {
        int top;
        int height;
        int used;
    };

    void Clear();
    Rect Add(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);

    std::function<void()> beforeClearing;
    gl::Texture texture;
    std::vector<Shelf> shelves;
    std::unordered_map<char32_t, Glyph> glyphs;
    /// By the sprite's identity, as an address may be reused after a relaunch.
    std::unordered_map<std::uint64_t, std::vector<Copy>> sprites;
};

} // namespace orsk
