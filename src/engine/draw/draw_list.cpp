/*
 * Records boxes, sprites, text and blurs as items, each with the transform, tint and clip in force
 * when it was added. Every Add method first asks Shows, so what cannot be seen is never stored.
 * Lines become rounded boxes, and text items refer to a range in a shared character buffer. Reset
 * must start each new list, as it clears all of this state.
 */
#include "engine/draw/draw_list.h"

#include "engine/draw/occlusion.h"

namespace orsk {
namespace {

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min{Max(a.min.x, b.min.x), Max(a.min.y, b.min.y)};
    // Rectangles that lie apart give a zero size, not a negative one: spans 0 to 2 and 5 to 7
    // yield 5 to 5.
    return {min, {Max(min.x, Min(a.max.x, b.max.x)), Max(min.y, Min(a.max.y, b.max.y))}};
}

bool HasArea(const Rect& rect) { return rect.Width() > 0 && rect.Height() > 0; }

} // namespace

Affine Affine::Place(Vec2 position, float degrees, Vec2 scale) {
    // Zero degrees skips the trigonometry and keeps the axes exact. The second axis is the first
    // turned by a quarter.
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    // Gives the upright bounds of the transformed rectangle; a unit square turned by 45 degrees
    // becomes about 1.41 wide and high.
    const Vec2 across = x * rect.Width();
    const Vec2 up = y * rect.Height();
    return Rect::Around(Apply(rect.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    // Refuses zero, subnormal, infinite and NaN determinants, so the divisions below stay
    // meaningful.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // Needs the inverted axes already in place, since the origin is taken back through them.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

void DrawList::Reset(Vec2 windowPixels) {
    windowSize = windowPixels;
    transform = {};
    tint = {};
    items.clear();
    characters.clear();
    clips.clear();
}

bool DrawList::Shows(const Rect& rect, float margin) const {
    // The margin widens the reach on every side for shadows and glyph overhang, but an empty
    // rectangle stays hidden whatever its margin.
    const Rect reach = transform.Apply(Rect::Around(rect.Center(), rect.Size() + Vec2{margin, margin} * 2));
    return tint.a > 0 && HasArea(rect) && transform.Inverse() && std::isfinite(reach.Width() + reach.Height()) &&
           HasArea(Overlap(reach, Clip()));
}

void DrawList::AddBox(const Rect& rect, const BoxPaint& paint) {
    if (Shows(rect, paint.shadowBlur + paint.shadowOffset.Length())) {
        const Item box{BoxItem{paint}, rect, transform, tint, Clip()};
        // A box that hides the window makes all earlier items pointless, so they are dropped.
        // Their characters stay in the buffer, unreferenced.
        if (HidesWindow(box, windowSize)) {
            items.clear();
        }
        items.push_back(box);
    }
}

void DrawList::AddSprite(const Rect& rect, const Sprite& sprite, const SpritePaint& paint) {
    if (paint.tint.a > 0 && paint.fill > 0 && Shows(rect, 0)) {
        items.push_back({SpriteItem{&sprite, paint}, rect, transform, tint, Clip()});
    }
}

void DrawList::AddText(Vec2 corner, const TextLayout& layout, const TextPaint& paint) {
    const float size = layout.FontSize();
    const int first = Count(characters);
    const int visible = Clamp(paint.visibleCharacters, 0, Count(layout.Characters()));
    Rect bounds{{Infinity, Infinity}, {-Infinity, -Infinity}};
    for (PlacedCharacter placed : std::span(layout.Characters()).first(visible)) {
        if (placed.character > ' ') {
            // `placed` is a copy, so the layout keeps its own origins.
            const Vec2 at = placed.origin += corner;
            bounds.min = {Min(bounds.min.x, at.x), Min(bounds.min.y, at.y)};
            bounds.max = {Max(bounds.max.x, at.x + size), Max(bounds.max.y, at.y + size)};
            characters.push_back(placed);
        }
    }
    // With nothing but blanks the bounds remain inverted, and Shows rejects them for having no
    // area.
    if (paint.color.a > 0 && Shows(bounds, size / 2)) {
        items.push_back({TextItem{first, Count(characters) - first, size, paint}, bounds, transform, tint, Clip()});
    }
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const Affine outer = transform;
    const Vec2 along = to - from;
    transform = outer * Affine::Place((from + to) / 2, Degrees(std::atan2(along.y, along.x)));
    AddBox(Rect::Around({}, {along.Length() + width, width}), {.top = color, .radius = width / 2});
    transform = outer;
}

void DrawList::AddBlur(const Rect& rect, float radius) {
    if (radius > 0 && Shows(rect, 0)) {
        items.push_back({BlurItem{radius}, rect, transform, tint, Clip()});
    }
}

// Stored after transforming, so later transform changes do not move it, and cut by the current
// clip, so nesting can only narrow. Each push needs one PopClip.
void DrawList::PushClip(const Rect& rect) { clips.push_back(Overlap(transform.Apply(rect), Clip())); }

void DrawList::PopClip() { clips.pop_back(); }

} // namespace orsk
