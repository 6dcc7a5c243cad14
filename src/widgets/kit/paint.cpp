/*
 * Holds the drawing routines behind the kit's widgets, each of which layers plain boxes and lines
 * and takes its shared colours from the theme. Raised things begin with PaintOutline, which
 * returns the smaller rectangle that the next layer has to fit. Grooves and their fills meet
 * through GrooveRim. WellPaint and PillPaint draw nothing and only return a paint for a box. Later
 * calls cover earlier ones, so the order of the layers matters throughout.
 */
#include "widgets/kit/paint.h"

namespace orsk {
namespace {

// One line of a sign, in halves of the sign's size from its centre, with y pointing up.
struct Stroke {
    Sign sign;
    Vec2 from;
    Vec2 to;
};

// A sign is made of all the entries that carry its name, and one without entries would draw
// nothing. The check, for example, goes down to {-0.3, -0.7} and then up to the right, and its two
// lines share that point.
constexpr Stroke SignStrokes[] = {
    {Sign::Cross, {-0.8f, -0.8f}, {0.8f, 0.8f}},
    {Sign::Cross, {-0.8f, 0.8f}, {0.8f, -0.8f}},
    {Sign::Plus, {-1, 0}, {1, 0}},
    {Sign::Plus, {0, -1}, {0, 1}},
    {Sign::Minus, {-1, 0}, {1, 0}},
    {Sign::Check, {-1, 0}, {-0.3f, -0.7f}},
    {Sign::Check, {-0.3f, -0.7f}, {1, 0.75f}},
    {Sign::Left, {0.4f, 1}, {-0.6f, 0}},
    {Sign::Left, {-0.6f, 0}, {0.4f, -1}},
    {Sign::Right, {-0.4f, 1}, {0.6f, 0}},
    {Sign::Right, {0.6f, 0}, {-0.4f, -1}},
    {Sign::Down, {-1, 0.5f}, {0, -0.5f}},
    {Sign::Down, {0, -0.5f}, {1, 0.5f}},
};

/// The same scatter in every frame, from 0 to 1.
float Scatter(int index) { return Repeat(float(index * index) * 0.618034f, 1); }

// Both PaintGroove and PaintFill use this, so the fill begins just where the groove's border ends.
// A groove 30 high has a rim of 3.6, and one 50 high is held at 5.
float GrooveRim(const Rect& groove) { return Clamp(groove.Height() * 0.12f, 2, 5); }

} // namespace

Rect PaintOutline(DrawList& list, const Rect& rect, float radius, float shadow) {
    const Theme& theme = Theme::Get();
    list.AddBox(rect, {.top = theme.outline,
                       .radius = radius,
                       .shadowColor = Color::Black.WithAlpha(shadow > 0 ? 0.4f : 0),
                       .shadowBlur = shadow * 1.5f,
                       .shadowOffset = {0, -shadow}});
    // The outline is at most 6% of the height, so that it does not swallow low shapes.
    return Inset(rect, Min(theme.outlineWidth, rect.Height() * 0.06f));
}

void PaintSlab(DrawList& list, const Rect& rect, Color color, float radius, float lip, const Shine& shine) {
    const Rect inner = PaintOutline(list, rect, radius, lip * 0.5f);
    // Takes the thickness of the outline off the radius, so that the inner corners run parallel to
    // the outer ones.
    const float corner = radius - (inner.min.x - rect.min.x);
    // The face stops short of the bottom by the lip, and the darker box beneath shows there.
    const Rect face = Inset(inner, {0, 0, 0, lip});
    list.AddBox(inner, {.top = InShade(color, 0.42f), .radius = corner});
    list.AddBox(face, {.top = Lit(color, 0.16f),
                       .bottom = InShade(color, 0.1f),
                       .radius = corner,
                       .borderWidth = 3,
                       .borderColor = Lit(color, 0.55f),
                       .borderBottom = color,
                       .shine = shine});
    // The gloss covers the upper half of the face and keeps this far from its edges: 6 on a face
    // 50 high, and 7 at most.
    const float rim = Min(7.f, face.Height() * 0.12f);
    list.AddBox(
        Inset(face, {rim, rim, rim, face.Height() * 0.5f}),
        {.top = Color::White.WithAlpha(0.2f), .bottom = Color::White.WithAlpha(0.05f), .radius = Max(corner - rim, 2)});
}

BoxPaint WellPaint(float radius) {
    const Theme& theme = Theme::Get();
    return {.top = InShade(theme.inset, 0.25f),
            .bottom = theme.inset,
            .radius = radius,
            .borderWidth = 3,
            .borderColor = theme.outline,
            .borderBottom = Lit(theme.panel, 0.1f)};
}

BoxPaint PillPaint() {
    const Theme& theme = Theme::Get();
    return {.top = theme.outline.WithAlpha(0.88f),
            .bottom = theme.inset.WithAlpha(0.88f),
            .radius = theme.radius * 1.5f,
            .borderWidth = 3,
            .borderColor = theme.outline,
            .borderBottom = InShade(theme.Of(Tone::Neutral), 0.15f)};
}

void PaintGroove(DrawList& list, const Rect& rect) {
    const Theme& theme = Theme::Get();
    list.AddBox(rect, {.top = InShade(theme.inset, 0.4f),
                       .bottom = Lit(theme.inset, 0.05f),
                       .radius = rect.Height() * 0.4f,
                       .borderWidth = GrooveRim(rect),
                       .borderColor = theme.outline});
}

void PaintFill(DrawList& list, const Rect& groove, float share, Color color) {
    // An empty bar has to leave here, because the minimum width below would still paint a stub.
    if (share <= 0) {
        return;
    }
    Rect fill = Inset(groove, GrooveRim(groove));
    const float height = fill.Height();
    // A small share is widened to half the fill's height, so that it keeps a rounded shape. In a
    // groove of 200 by 50 the fill has 190 by 40 to use; a share of 0.05 would be 9.5 wide and
    // becomes 20. Shares above 1 stop at the full width.
    fill.max.x = fill.min.x + Max(fill.Width() * Min(share, 1), height * 0.5f);
    list.AddBox(fill, {.top = Lit(color, 0.25f), .bottom = InShade(color, 0.18f), .radius = height * 0.36f});
    // The gloss is inset by a quarter of the height on both sides, so it is left out where the
    // fill is too short or too low to carry it.
    if (height > 16 && fill.Width() > height) {
        list.AddBox(Inset(fill, {height * 0.25f, height * 0.12f, height * 0.25f, height * 0.62f}),
                    {.top = Color::White.WithAlpha(0.32f), .radius = height});
    }
}

void PaintStud(DrawList& list, Vec2 center, float size) {
    const Theme& theme = Theme::Get();
    // Keeps the caller's transform while the squares are drawn turned by 45 degrees about the
    // centre. It must be put back at the end, or whatever is drawn next would be turned too.
    const Affine upright = std::exchange(list.transform, list.transform * Affine::Place(center, 45));
    list.AddBox(Rect::Around({}, {size, size}), {.top = Lit(theme.trim, 0.3f),
                                                 .bottom = InShade(theme.trim, 0.3f),
                                                 .radius = size * 0.18f,
                                                 .borderWidth = Min(theme.outlineWidth, size * 0.15f),
                                                 .borderColor = theme.outline});
    list.AddBox(Rect::Around({}, Vec2{size, size} * 0.34f),
                {.top = InShade(theme.trim, 0.45f), .bottom = Lit(theme.trim, 0.5f), .radius = size * 0.06f});
    list.transform = upright;
}

void PaintGrain(DrawList& list, const Rect& beam, Direction along) {
    const Direction across = along == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal;
    // The number of streaks grows with the beam's area, plus an allowance for thin beams: 820 by
    // 20 gives 8. A beam with no length gives none, so the division by `streaks` below is never
    // reached with 0.
    const int streaks = Min(RoundToInt(Along(beam.Size(), along) * (Along(beam.Size(), across) + 20) / 4200), 80);
    for (int i = 0; i < streaks; ++i) {
        Vec2 from;
        // Starts are evenly spaced along the beam and scattered across it. Everything derives from
        // the index, so the grain does not flicker between frames.
        Along(from, along) = Lerp(Along(beam.min, along), Along(beam.max, along), float(i) / float(streaks));
        Along(from, across) = Lerp(Along(beam.min, across), Along(beam.max, across), Scatter(i + 1));
        Vec2 to = from;
        // A streak is 50 to 180 long, but cut off at the end of the beam.
        Along(to, along) = Min(Along(from, along) + 50 + 130 * Scatter(i + 7), Along(beam.max, along));
        list.AddLine(from, to, 2.5f, i % 3 == 0 ? Color::White.WithAlpha(0.07f) : Color::Black.WithAlpha(0.17f));
    }
}

void PaintSign(DrawList& list, Sign sign, Vec2 center, float size) {
    const auto paint = [&](Vec2 at, float width, Color color) {
        for (const Stroke& stroke : SignStrokes) {
            if (stroke.sign == sign) {
                list.AddLine(at + stroke.from * size / 2, at + stroke.to * size / 2, width, color);
            }
        }
    };
    // The dark strokes of the whole sign go down before any white one. Painted stroke by stroke,
    // the outline of the second would cut across the white of the first.
    paint(center - Vec2{0, size * 0.04f}, size * 0.54f, Theme::Get().outline);
    paint(center, size * 0.3f, Color::White);
}

} // namespace orsk
