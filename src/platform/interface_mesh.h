#pragma once

#include "engine/draw/bitmap.h"
#include "engine/draw/draw_list.h"

namespace orsk {

class InterfaceAtlas;

/// Boxes, sprites and characters are all this one kind of vertex, so that a whole screen is one draw call: a piece of
/// the atlas, tinted, and cut to a rounded box. Lengths are in pixels.
struct InterfaceVertex {
    /// What changes across a triangle.
    struct Varying {
        Vec2 position;
        Vec2 uv;
        Pixel color;
        Pixel borderColor;
        /// From the centre of the box, along its own axes.
        Vec2 inBox;
        /// From the middle of the shine, in half widths of it.
        float inShine = 0;
    };
    /// What does not. The default leaves the atlas's pixels as they are.
    struct Flat {
        /// Half the box, less the radius.
        Vec2 core;
        float radius = 1e4f;
        float sharpness = 1;
        /// Multiplies, then adds to, what is read; it turns a character's distances into coverage.
        Vec2 ramp{1, 0};
        float borderWidth = -1e4f;
        float grey = 0;
        /// Its colour, with its intensity for alpha.
        Color shine = Color::Clear;
    };

    Varying varying;
    Flat flat;
};

/// Turns the items of a draw list into clipped triangles.
class InterfaceMesh {
public:
    std::vector<InterfaceVertex> vertices;

    explicit InterfaceMesh(InterfaceAtlas& pictures) : atlas(pictures) {}

    void AddBox(const DrawList::Item& item, const BoxPaint& paint);
    /// `restingScale` is that of a canvas which is not popping in, at which a growing sprite will end up.
    void AddSprite(const DrawList::Item& item, const Sprite& sprite, const SpritePaint& paint, float restingScale);
    void AddText(const DrawList::Item& item, const DrawList::TextItem& text,
                 std::span<const PlacedCharacter> characters);
    /// The item's rectangle, showing its own part of a texture that covers the window.
    void AddBackdrop(const DrawList::Item& item, Vec2 windowSize);

private:
    using Corner = InterfaceVertex::Varying;

    /// Starts a polygon as a rectangle of the item.
    void Begin(const DrawList::Item& item, const Rect& rect, const Rect& uv, Color color, const Shine& shine = {});
    /// Keeps the part of the polygon to the left of a line, in pixels.
    void Cut(Vec2 point, Vec2 direction);
    void CutToRect(const Rect& rect, const Affine& transform);
    void End(const DrawList::Item& item, const InterfaceVertex::Flat& flat);
    /// Ends the polygon as the four strips around `hole`, when that saves filling many pixels.
    void EndAround(const DrawList::Item& item, const InterfaceVertex::Flat& flat, const Rect& hole);

    /// Nothing would show inside `hole`.
    void AddRounded(const DrawList::Item& item, const Rect& rect, const BoxPaint& paint, float softness,
                    const Rect& hole);
    void AddPiece(const DrawList::Item& item, const Rect& whole, const Rect& rect, const Rect& uv,
                  const SpritePaint& paint);
    void AddSlices(const DrawList::Item& item, const Sprite& sprite, const Rect& uv, const SpritePaint& paint);
    void AddTiles(const DrawList::Item& item, Vec2 tile, const Rect& uv, const SpritePaint& paint);

    InterfaceAtlas& atlas;
    std::vector<Corner> polygon;
    std::vector<Corner> kept;
    std::vector<Corner> uncut;
};

} // namespace orsk
