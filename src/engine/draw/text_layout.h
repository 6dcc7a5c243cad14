#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <vector>

namespace orsk {

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// How a text is fitted into its box. Lengths are in canvas units.
struct TextFormat {
    float size = 32;
    /// A text that does not fit shrinks, down to this size. 0 never shrinks.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    bool wrap = true;
    /// Shows tags as they are written; for anything typed or received.
    bool literal = false;
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

/// A character of a laid-out text, where it stands.
struct PlacedCharacter {
    char32_t character = 0;
    /// Where it starts on its baseline, from the box's bottom left corner.
    Vec2 origin;
    float advance = 0;
    /// From a `<color=...>` tag.
    std::optional<Color> color;
};

/// A text broken into lines and placed in a box. It needs no window. Keep it, and `Set` it when something changes.
class TextLayout {
public:
    /// Reads `<color=#RRGGBB>`, `<color=red>` and `</color>`, and drops `<b>` and `<i>`, as the font has one weight.
    void Set(std::string_view text, const TextFormat& format, Vec2 box);

    /// The room that a text takes at its full size, wrapped at `width` if the format wraps.
    static Vec2 Measure(std::string_view text, const TextFormat& format, float width = Infinity);
    /// The text as it is read, without its tags.
    static std::string WithoutTags(std::string_view text);

    /// Every character but the tags, blanks and line ends included.
    const std::vector<PlacedCharacter>& Characters() const { return characters; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    /// The room that the lines take, which may be more than the box.
    Vec2 Size() const { return size; }
    int LineCount() const { return lineCount; }
    /// The point on the baseline where the next character would start; for a caret.
    Vec2 End() const { return end; }

private:
    std::vector<PlacedCharacter> characters;
    float fontSize = 0;
    Vec2 size;
    Vec2 end;
    int lineCount = 0;
};

} // namespace orsk
