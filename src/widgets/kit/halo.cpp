/*
 * Draws the halo as two sprites, rays and a glow, under one transform that stretches a 400 by 400
 * square over the widget's rectangle and turns with time. RimmedPaint builds the paint for a
 * rimmed face.
 */
#include "widgets/kit/halo.h"

#include "engine/draw/sprite.h"
#include "engine/time/time.h"
#include "widgets/kit/theme.h"

namespace orsk {

void Halo::Draw(DrawList& list) const {
    constexpr Rect unit = Rect::Around({}, {400, 400});
    const Vec2 stretch{DrawnRect().Width() / unit.Width(), DrawnRect().Height() / unit.Height()};
    const Affine placed = list.transform * Affine::Place(DrawnRect().Center(), 0, stretch);
    // The spin is nested inside the stretch, so the rays turn in the square and the result stays
    // fitted to the rectangle. At 800 by 200 the stretch is {2, 0.5}.
    list.transform = placed * Affine::Place({}, Time::RealNow() * -9);
    list.AddSprite(unit, Sprite::Named("rays"), {.tint = GetColor()});
    list.AddSprite(Inset(unit, unit.Width() * 0.12f), Sprite::Named("glow"), {.tint = GetColor()});
}

BoxPaint RimmedPaint(Color face, float radius) {
    const Theme& theme = Theme::Get();
    return {.top = Lit(face, 0.12f),
            .bottom = InShade(face, 0.25f),
            .radius = radius,
            .borderWidth = 5,
            .borderColor = Lit(theme.trim, 0.3f),
            .borderBottom = InShade(theme.trim, 0.25f),
            .shadowColor = theme.outline,
            .shadowBlur = 6,
            .shadowOffset = {0, -3}};
}

} // namespace orsk
