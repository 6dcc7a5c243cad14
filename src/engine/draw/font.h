#pragma once

#include "engine/draw/bitmap.h"

#include <optional>
#include <string>

namespace orsk {

/// A character as distances to its edge, from which it is drawn sharp, and outlined, at any size.
struct GlyphField {
    static constexpr int PixelsPerEm = 64;
    /// The distance, in ems, from the edge to where the field reads 0 (outside) or 1 (inside).
    static constexpr float Reach = 0.22f;

    Bitmap bitmap;
    /// What the bitmap covers, in ems from the character's origin.
    Rect bounds;
};

/// The game's one typeface, with a second behind it for the characters that it lacks. Lengths are in ems.
class Font {
public:
    static constexpr float LineHeight = 1.18f;
    static constexpr float CapHeight = 0.72f;

    /// Says which font is not installed; nothing when all is well.
    static std::optional<std::string> Problem();

    /// False for a character that is drawn as a stand-in, since neither font has it.
    static bool Has(char32_t character);
    static float Advance(char32_t character);
    static GlyphField Field(char32_t character);
};

} // namespace orsk
