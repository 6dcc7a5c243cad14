/*
 * Turns boxes, sprites, text and backdrops into triangles that pile up in `vertices` until the
 * renderer draws and clears them. Each shape starts in Begin as a four-cornered polygon in pixels,
 * may be trimmed by Cut, and is clipped and split into triangles by End. The polygon is shared
 * scratch space, so one shape has to end before the next begins. Asking the atlas for a picture
 * may draw and clear what is queued, so vertices that use a uv must be added before the atlas is
 * asked again.
 */
#include "platform/interface_mesh.h"

#include "engine/draw/font.h"
#include "engine/draw/sprite.h"
#include "platform/interface_atlas.h"

#include <array>

namespace orsk {
namespace {

using Item = DrawList::Item;

constexpr std::array<Vec2, 4> UnitCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr float ShineSlant = 0.4f;
constexpr float SmallestTile = 8;
constexpr float SmallestHole = 48;

Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Mixes every varying value in the same proportion, so a cut leaves the picture, colours and edges
// where they were.
InterfaceVertex::Varying Between(const InterfaceVertex::Varying& a, const InterfaceVertex::Varying& b, float t) {
    const auto mix = [t](auto from, auto to) { return from * (1 - t) + to * t; };
    return {mix(a.position, b.position),       mix(a.uv, b.uv),       mix(a.color, b.color),
            mix(a.borderColor, b.borderColor), mix(a.inBox, b.inBox), mix(a.inShine, b.inShine)};
}

float PlaceInShine(Vec2 point, const Rect& rect, const Shine& shine) {
    const float width = Max(shine.width * rect.Width(), 1.f);
    // The travel is long enough for the band to start and finish just outside. For a 200 by 50
    // rectangle and a width of 20 it is 200 + 20 + 40 = 260, which puts the top left corner at
    // exactly 1 when the position is 0.
    const float travel = rect.Width() + rect.Height() * ShineSlant + 2 * width;
    const Vec2 offset = point - rect.Center();
    return (offset.x - offset.y * ShineSlant - (shine.position - 0.5f) * travel) / width;
}

/// What shows of a rectangle that is filled from one of its sides.
Rect FilledPart(Rect rect, const SpritePaint& paint) {
    // A fill of 0.25 from the left of a width of 100 takes 75 off the right. A fill by angle
    // matches none of the four sides and gets the whole rectangle back.
    const Vec2 missing = rect.Size() * (1 - paint.fill);
    rect.max.x -= paint.fillFrom == FillFrom::Left ? missing.x : 0;
    rect.min.x += paint.fillFrom == FillFrom::Right ? missing.x : 0;
    rect.max.y -= paint.fillFrom == FillFrom::Bottom ? missing.y : 0;
    rect.min.y += paint.fillFrom == FillFrom::Top ? missing.y : 0;
    return rect;
}

/// Mirroring swaps left and right, and so which side of a line is kept.
float Handedness(const Affine& transform) { return Cross(transform.x, transform.y) < 0 ? -1 : 1; }

} // namespace

void InterfaceMesh::Begin(const Item& item, const Rect& rect, const Rect& uv, Color color, const Shine& shine) {
    polygon.clear();
    const Pixel pixel = Pixel::From(color * item.tint);
    for (const Vec2 share : UnitCorners) {
        const Vec2 point = PointIn(rect, share);
        // The shine is measured against the item's rectangle, not this piece's, so one band runs
        // unbroken across all slices or tiles.
        polygon.push_back({.position = item.transform.Apply(point),
                           .uv = PointIn(uv, share),
                           .color = pixel,
                           .inShine = shine.intensity > 0 ? PlaceInShine(point, item.rect, shine) : 0});
    }
}

void InterfaceMesh::Cut(Vec2 point, Vec2 direction) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        // Positive means left of the line. Only signs and ratios matter, so the direction can have
        // any length.
        const float fromSide = Cross(direction, from.position - point);
        const float toSide = Cross(direction, to.position - point);
        if (fromSide >= 0) {
            kept.push_back(from);
        }
        if ((fromSide >= 0) != (toSide >= 0)) {
            // With sides 3 and -1 the new corner lies at 3 / 4 of the way. The signs differ here,
            // so the divisor is never zero.
            kept.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
    }
    polygon.swap(kept);
}

void InterfaceMesh::CutToRect(const Rect& rect, const Affine& transform) {
    for (std::size_t i = 0; i < UnitCorners.size(); ++i) {
        const Vec2 along = UnitCorners[(i + 1) % UnitCorners.size()] - UnitCorners[i];
        // The corners run counterclockwise, which keeps the inside on the left of each side; a
        // mirroring transform reverses that, and the sign puts it right.
        Cut(transform.Apply(PointIn(rect, UnitCorners[i])), transform.ApplyToVector(along) * Handedness(transform));
    }
}

void InterfaceMesh::End(const Item& item, const InterfaceVertex::Flat& flat) {
    // The polygon is convex, so if all its corners are within the clip, so is the rest, and the
    // cuts can be skipped.
    for (const Corner& corner : polygon) {
        if (!item.clip.Contains(corner.position)) {
            CutToRect(item.clip, {});
            break;
        }
    }
    // A fan suits any convex polygon: five corners give three triangles, and fewer than three give
    // none.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        vertices.insert(vertices.end(), {{polygon[0], flat}, {polygon[i - 1], flat}, {polygon[i], flat}});
    }
}

void InterfaceMesh::EndAround(const Item& item, const InterfaceVertex::Flat& flat, const Rect& hole) {
    if (Min(hole.Width(), hole.Height()) * item.transform.Scale() < SmallestHole) {
        End(item, flat);
        return;
    }
    constexpr float far = 1e4f;
    // Each strip needs the full polygon again, as both the cut and End change it. The strips do
    // not overlap, or translucent pixels would be blended twice.
    uncut = polygon;
    for (const Rect& strip :
         {Rect{{-far, -far}, {far, hole.min.y}}, Rect{{-far, hole.max.y}, {far, far}},
          Rect{{-far, hole.min.y}, {hole.min.x, hole.max.y}}, Rect{{hole.max.x, hole.min.y}, {far, hole.max.y}}}) {
        polygon = uncut;
        CutToRect(strip, item.transform);
        End(item, flat);
    }
}

void InterfaceMesh::AddBox(const Item& item, const BoxPaint& paint) {
    const Color bottom = paint.bottom.value_or(paint.top);
    // Half the radius in from both sides is already inside the rounded corner. With a radius of
    // 20, a border of 3 and a scale of 2, the inset is 10 + 3 + 1 = 14.
    const float edge = paint.radius / 2 + paint.borderWidth + 2 / item.transform.Scale();
    const Rect middle{item.rect.min + Vec2{edge, edge}, item.rect.max - Vec2{edge, edge}};
    if (paint.shadowColor.a > 0) {
        // The shadow goes in first, beneath the box, and may have a hole only where the box hides
        // it fully.
        const bool isOpaque = Min(paint.top.a, bottom.a) * item.tint.a >= 1;
        AddRounded(item, Rect::Around(item.rect.Center() + paint.shadowOffset, item.rect.Size()),
                   {.top = paint.shadowColor, .radius = Max(paint.radius, paint.shadowBlur)}, paint.shadowBlur,
                   isOpaque ? middle : Rect{});
    }
    const bool isFilled = Max(paint.top.a, bottom.a) > 0;
    if (isFilled || paint.borderWidth > 0) {
        AddRounded(item, item.rect, paint, 0, isFilled ? Rect{} : middle);
    }
}

void InterfaceMesh::AddRounded(const Item& item, const Rect& rect, const BoxPaint& paint, float softness,
                               const Rect& hole) {
    const float scale = item.transform.Scale();
    const Vec2 half = rect.Size() / 2;
    const float radius = Clamp(paint.radius, 0, Min(half.x, half.y));
    // Plain upright rectangles keep hard edges, so that no seam shows where two of them meet.
    const bool isPlain = radius == 0 && softness == 0 && paint.borderWidth == 0 && item.transform.x.y == 0;
    // Coverage falls from full to none between `fade` inside the edge and `fade` outside it. The
    // rectangle therefore grows by that much all round, and the sharpness below maps the same span
    // to -0.5 to 0.5.
    const float fade = isPlain ? 0 : softness + 0.6f / scale;
    const Rect reach = Rect::Around(rect.Center(), rect.Size() + Vec2{fade, fade} * 2);

    Begin(item, reach, InterfaceAtlas::WhiteUv(), paint.top, paint.shine);
    for (std::size_t i = 0; i < UnitCorners.size(); ++i) {
        const bool isTop = UnitCorners[i].y > 0;
        const Color border = isTop ? paint.borderColor : paint.borderBottom.value_or(paint.borderColor);
        polygon[i].color = Pixel::From((isTop ? paint.top : paint.bottom.value_or(paint.top)) * item.tint);
        // The border is laid over the fill with its alpha before tinting, so a fading item fades
        // both as one.
        polygon[i].borderColor = Pixel::From(border * item.tint) + polygon[i].color * (1 - border.a);
        polygon[i].inBox = (PointIn(reach, UnitCorners[i]) - rect.Center()) * scale;
    }
    InterfaceVertex::Flat flat{.shine = paint.shine.color.WithAlpha(paint.shine.intensity)};
    if (!isPlain) {
        flat.core = (half - Vec2{radius, radius}) * scale;
        flat.radius = radius * scale;
        flat.sharpness = 0.5f / (fade * scale);
        // A width of zero would still mix border colour into the outermost pixel; the far negative
        // default keeps it out.
        flat.borderWidth = paint.borderWidth > 0 ? paint.borderWidth * scale : flat.borderWidth;
    }
    EndAround(item, flat, hole);
}

void InterfaceMesh::AddSprite(const Item& item, const Sprite& sprite, const SpritePaint& paint, float restingScale) {
    const Vec2 stretch{item.rect.Width() / sprite.size.x, item.rect.Height() / sprite.size.y};
    // A 100 by 50 sprite in a 300 by 100 rectangle is stretched by 3 and 2. Contain draws it at
    // 200 by 100; Stretch fills the rectangle and uses the 3 just to choose a resolution.
    const float zoom = paint.fit == SpriteFit::Contain   ? Min(stretch.x, stretch.y)
                       : paint.fit == SpriteFit::Stretch ? Max(stretch.x, stretch.y)
                                                         : paint.pieceScale;
    const Vec2 size = sprite.size * zoom;
    const Rect uv = atlas.UvOf(sprite, Max(size.x, size.y) * Max(item.transform.Scale(), restingScale));
    if (paint.fit == SpriteFit::Sliced) {
        AddSlices(item, sprite, uv, paint);
    } else if (paint.fit == SpriteFit::Tiled) {
        // The least tile size also bounds the number of tiles, and lets the loops in AddTiles end.
        AddTiles(item, {Max(size.x, SmallestTile), Max(size.y, SmallestTile)}, uv, paint);
    } else {
        const Rect rect = paint.fit == SpriteFit::Contain ? Rect::Around(item.rect.Center(), size) : item.rect;
        AddPiece(item, rect, rect, uv, paint);
    }
}

void InterfaceMesh::AddSlices(const Item& item, const Sprite& sprite, const Rect& uv, const SpritePaint& paint) {
    const auto line = [](const Rect& rect, Vec2 border, int column, int row) {
        const std::array lines{rect.min, rect.min + border, rect.max - border, rect.max};
        return Vec2{lines[column].x, lines[row].y};
    };
    const Vec2 wanted = sprite.border * paint.pieceScale;
    // Borders stop at half the rectangle, so opposite ones meet instead of crossing: 30 wanted in
    // a width of 40 becomes 20, and the empty middle column is skipped.
    const Vec2 border{Min(wanted.x, item.rect.Width() / 2), Min(wanted.y, item.rect.Height() / 2)};
    // The atlas's uv runs backwards in y, so this size is negative there and the same sums still
    // step inwards.
    const Vec2 uvBorder = uv.Size() * Vec2{sprite.border.x / sprite.size.x, sprite.border.y / sprite.size.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect rect{line(item.rect, border, column, row), line(item.rect, border, column + 1, row + 1)};
            const Rect part{line(uv, uvBorder, column, row), line(uv, uvBorder, column + 1, row + 1)};
            if (rect.Width() > 0 && rect.Height() > 0) {
                AddPiece(item, item.rect, rect, part, paint);
            }
        }
    }
}

void InterfaceMesh::AddTiles(const Item& item, Vec2 tile, const Rect& uv, const SpritePaint& paint) {
    // Starts at or before the rectangle's lower corner, so a scrolled pattern leaves no gap;
    // AddPiece trims what hangs over.
    const Vec2 start = item.rect.min - tile * Vec2{Repeat(-paint.scroll.x, 1), Repeat(-paint.scroll.y, 1)};
    const auto corner = [&](int column, int row) { return start + tile * Vec2{float(column), float(row)}; };
    for (int row = 0; corner(0, row).y < item.rect.max.y; ++row) {
        for (int column = 0; corner(column, 0).x < item.rect.max.x; ++column) {
            AddPiece(item, item.rect, {corner(column, row), corner(column + 1, row + 1)}, uv, paint);
        }
    }
}

void InterfaceMesh::AddPiece(const Item& item, const Rect& whole, const Rect& rect, const Rect& uv,
                             const SpritePaint& paint) {
    const bool isPartial = paint.fill < 1;
    const auto begin = [&] {
        Begin(item, rect, uv, paint.tint, paint.shine);
        if (isPartial || paint.fit == SpriteFit::Tiled) {
            CutToRect(isPartial ? FilledPart(whole, paint) : whole, item.transform);
        }
    };
    const InterfaceVertex::Flat flat{.grey = paint.grey, .shine = paint.shine.color.WithAlpha(paint.shine.intensity)};
    // Relies on the four sides coming before Clockwise in the enumeration.
    if (!isPartial || paint.fillFrom < FillFrom::Clockwise) {
        begin();
        End(item, flat);
        return;
    }

    // A sector is only convex up to half a turn, so it is drawn as two.
    const float sense = paint.fillFrom == FillFrom::Clockwise ? 1 : -1;
    // Angles start at straight up. The sign turns each spoke so that one pair of cuts keeps the
    // sector for either sense, mirrored or not. A fill of 0.75 is drawn as two sectors of 135
    // degrees.
    const auto spoke = [&](float share) {
        const float angle = share * paint.fill * 2 * Pi * sense;
        return item.transform.ApplyToVector({std::sin(angle), std::cos(angle)}) * (sense * Handedness(item.transform));
    };
    const Vec2 hub = item.transform.Apply(whole.Center());
    for (const float from : {0.f, 0.5f}) {
        begin();
        Cut(hub, -spoke(from));
        Cut(hub, spoke(from + 0.5f));
        End(item, flat);
    }
}

void InterfaceMesh::AddText(const Item& item, const DrawList::TextItem& text,
                            std::span<const PlacedCharacter> characters) {
    const TextPaint& paint = text.paint;
    const float pixelsPerEm = text.fontSize * item.transform.Scale();
    const auto addPass = [&](float thickness, float drop, const auto& colorOf) {
        // This slope makes coverage change by one over one pixel. With a slope of 8 and an edge at
        // 0.5, the ramp takes 0.4375 to 0 and 0.5625 to 1.
        const float slope = Max(2 * GlyphField::Reach * pixelsPerEm, 4.f);
        // The lower limit keeps a field value of 0 at no coverage, or a thick outline would fill
        // the character's whole rectangle.
        const float edge = Max(0.5f - thickness / (2 * GlyphField::Reach), 0.5f / slope);
        for (const PlacedCharacter& placed : characters) {
            const InterfaceAtlas::Glyph& glyph = atlas.GlyphOf(placed.character);
            const Vec2 origin = placed.origin - Vec2{0, drop * text.fontSize};
            Begin(item, {origin + glyph.bounds.min * text.fontSize, origin + glyph.bounds.max * text.fontSize},
                  glyph.uv, colorOf(placed));
            End(item, {.ramp = {slope, 0.5f - edge * slope}});
        }
    };
    if (paint.outline > 0 && paint.outlineColor.a > 0) {
        const Color outline = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a);
        // All outlines go in before any character, so none covers its neighbour. An outline of
        // 0.08 with a drop of 0.04 reaches 0.11 em below and 0.07 above.
        addPass(paint.outline + paint.drop / 4, paint.drop / 2, [&](const PlacedCharacter&) { return outline; });
    }
    addPass(0, 0, [&](const PlacedCharacter& placed) {
        return placed.color ? placed.color->WithAlpha(placed.color->a * paint.color.a) : paint.color;
    });
}

void InterfaceMesh::AddBackdrop(const Item& item, Vec2 windowSize) {
    Begin(item, item.rect, {}, Color::White);
    for (Corner& corner : polygon) {
        // Taken from the transformed position, so the picture stays fixed to the window however
        // the item moves.
        corner.uv = {corner.position.x / windowSize.x, corner.position.y / windowSize.y};
    }
    End(item, {});
}

} // namespace orsk
