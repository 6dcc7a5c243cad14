#pragma once

#include "engine/ui/layout.h"
#include "widgets/kit/buttons.h"

// The brush strokes that the kit's widgets share, for any widget that draws itself in the same hand.

namespace orsk {

/// Towards warm light, and towards cool shade.
constexpr Color Lit(Color color, float share) { return Lerp(color, Color::Hex(0xFFFBE8, color.a), share); }
constexpr Color InShade(Color color, float share) { return Lerp(color, Color::Hex(0x120C1C, color.a), share); }

constexpr Rect Inset(const Rect& rect, Insets by) { return by.Shrink(rect); }
constexpr Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

/// The dark silhouette under a raised thing, with its shadow. Returns the rectangle inside the outline.
Rect PaintOutline(DrawList& list, const Rect& rect, float radius, float shadow = 6);
/// An outlined, glossy face on a darker lip of that height.
void PaintSlab(DrawList& list, const Rect& rect, Color color, float radius, float lip, const Shine& shine = {});
/// A dark hollow whose lower edge catches the light.
BoxPaint WellPaint(float radius);
/// A dark capsule that the world shows through a little.
BoxPaint PillPaint();
/// A bar's groove, and a glossy fill that reaches a share of the way along it.
void PaintGroove(DrawList& list, const Rect& rect);
void PaintFill(DrawList& list, const Rect& groove, float share, Color color);
/// A gold diamond.
void PaintStud(DrawList& list, Vec2 center, float size);
/// Streaks along a beam of wood.
void PaintGrain(DrawList& list, const Rect& beam, Direction along);
void PaintSign(DrawList& list, Sign sign, Vec2 center, float size);

} // namespace orsk
