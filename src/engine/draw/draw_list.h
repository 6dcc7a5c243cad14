#pragma once

#include "engine/draw/text_layout.h"

#include <span>
#include <variant>

// Lengths are in canvas units and y is up. The list's transform takes them to pixels, from the window's bottom left.

namespace orsk {

class Sprite;

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// Scales, turns anticlockwise, then moves.
    static Affine Place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 ApplyToVector(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    /// The smallest upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const;
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }
    /// Nothing when an axis is scaled to nothing.
    std::optional<Affine> Inverse() const;
    /// The longer of the two axes.
    float Scale() const { return Max(x.Length(), y.Length()); }
};

/// A bright slanted band across a box or a sprite.
struct Shine {
    /// It enters on the left at 0 and has left on the right at 1.
    float position = 0;
    /// A share of the graphic's width.
    float width = 0.1f;
    /// 0 is none, and 1 is the pure colour in the band's middle.
    float intensity = 0;
    Color color = Color::White;
};

/// A rounded box with smooth edges. A radius of half its size or more makes a pill or a disc.
struct BoxPaint {
    Color top;
    /// For a vertical gradient.
    std::optional<Color> bottom;
    float radius = 0;
    /// Inside the box's edge.
    float borderWidth = 0;
    Color borderColor = Color::Black;
    std::optional<Color> borderBottom;
    /// Also makes a glow.
    Color shadowColor = Color::Clear;
    float shadowBlur = 0;
    Vec2 shadowOffset;
    Shine shine;
};

enum class SpriteFit {
    /// As large as fits with its own aspect.
    Contain,
    Stretch,
    /// Its border keeps its size and the rest stretches.
    Sliced,
    /// Repeated at its natural size.
    Tiled
};

/// From where a partly filled sprite grows. The round ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// How a sprite is drawn into its box: tinted, fitted, greyed, filled part way or tiled.
struct SpritePaint {
    Color tint;
    SpriteFit fit = SpriteFit::Contain;
    /// 1 takes all colour out.
    float grey = 0;
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Multiplies the size of a tile, or of a sliced sprite's border.
    float pieceScale = 1;
    /// Moves the tiles right and up, in tiles.
    Vec2 scroll;
    Shine shine;
};

/// How a text is drawn: its colour, outline and drop, and how much of it shows.
struct TextPaint {
    /// A colour tag replaces all of it but its alpha.
    Color color;
    Color outlineColor = Color::Hex(0x141C2B);
    /// In shares of the font size, up to 0.18; 0 is none.
    float outline = 0.09f;
    /// How far the outline also reaches down, like a shadow; in shares of the font size.
    float drop = 0.05f;
    /// Only so many characters are shown, each in its final place; for a typewriter.
    int visibleCharacters = std::numeric_limits<int>::max();
};

/// What the interface shows in one frame, back to front. Keep one and `Reset` it, and a steady frame allocates nothing.
class DrawList {
public:
    /// These apply to what is added after they are set.
    Affine transform;
    /// Multiplies every colour, for fading a group.
    Color tint;

    void Reset(Vec2 windowPixels);
    Vec2 WindowSize() const { return windowSize; }

    void AddBox(const Rect& rect, const BoxPaint& paint);
    void AddSprite(const Rect& rect, const Sprite& sprite, const SpritePaint& paint = {});
    /// `corner` is the bottom left of the box that the text was laid out in.
    void AddText(Vec2 corner, const TextLayout& layout, const TextPaint& paint = {});
    /// A stroke with round ends.
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    /// Blurs whatever lies under the rectangle, the world included.
    void AddBlur(const Rect& rect, float radius);

    /// Until the matching `PopClip`, nothing shows outside the upright rectangle around this one.
    void PushClip(const Rect& rect);
    void PopClip();

    // ---- For the renderer. What is off screen, clipped away or fully faded is not listed.

    struct BoxItem {
        BoxPaint paint;
    };
    struct SpriteItem {
        const Sprite* sprite;
        SpritePaint paint;
    };
    struct TextItem {
        int first;
        int count;
        float fontSize;
        TextPaint paint;
    };
    struct BlurItem {
        float radius;
    };
    struct Item {
        std::variant<BoxItem, SpriteItem, TextItem, BlurItem> what;
        Rect rect;
        Affine transform;
        Color tint;
        /// In pixels.
        Rect clip;
    };

    const std::vector<Item>& Items() const { return items; }
    std::span<const PlacedCharacter> Characters(const TextItem& text) const {
        return std::span(characters).subspan(text.first, text.count);
    }

private:
    Rect Clip() const { return clips.empty() ? Rect{{}, windowSize} : clips.back(); }
    bool Shows(const Rect& rect, float margin) const;

    Vec2 windowSize;
    std::vector<Item> items;
    std::vector<PlacedCharacter> characters;
    std::vector<Rect> clips;
};

} // namespace orsk
