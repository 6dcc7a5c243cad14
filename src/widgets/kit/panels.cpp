/*
 * Supplies the kit's containers and ornaments: layout groups, panels and other framed boxes,
 * backdrops, ribbons, chips and icons. Most are a plain Box or group with a paint and a layout
 * from the theme; Panel, Wall and Ribbon need several layers and so override Draw. The framed
 * containers that hold content go through Padded, which stacks children in a column, though a
 * caller may set another layout afterwards. Drawing code that changes the list's transform puts it
 * back before it goes on.
 */
#include "widgets/kit/panels.h"

#include "widgets/kit/labels.h"
#include "widgets/kit/paint.h"

namespace orsk {
namespace {

// A wooden frame around a slate, painted from the outside in: outline, wood, grain, trim, slate,
// and last the studs that sit over the corners of the frame.
class Panel final : public Box {
public:
    // Draw insets the slate by this much and AddPanel adds it to the padding, so the content
    // starts inside the slate rather than on the wood.
    static constexpr float FrameWidth = 24;

private:
    void Draw(DrawList& list) const override {
        const Theme& theme = Theme::Get();
        const float radius = theme.radius * 1.5f;
        const Rect wood = PaintOutline(list, DrawnRect(), radius, 14);
        list.AddBox(wood, {.top = Lit(theme.wood, 0.08f),
                           .bottom = InShade(theme.wood, 0.22f),
                           .radius = radius - theme.outlineWidth,
                           .borderWidth = 3,
                           .borderColor = Lit(theme.wood, 0.35f),
                           .borderBottom = InShade(theme.wood, 0.45f)});
        // The grain lies in the strip between these two rectangles, 5 to 12 in from the edge of
        // the wood. The four calls cover top, bottom, left and right, and each stops a radius
        // short of the corners to stay off the curve.
        const Rect a = Inset(wood, 5);
        const Rect b = Inset(wood, 12);
        PaintGrain(list, {{a.min.x + radius, b.max.y}, {a.max.x - radius, a.max.y}}, Direction::Horizontal);
        PaintGrain(list, {{a.min.x + radius, a.min.y}, {a.max.x - radius, b.min.y}}, Direction::Horizontal);
        PaintGrain(list, {{a.min.x, a.min.y + radius}, {b.min.x, a.max.y - radius}}, Direction::Vertical);
        PaintGrain(list, {{b.max.x, a.min.y + radius}, {a.max.x, a.max.y - radius}}, Direction::Vertical);

        // Measured from the drawn rectangle and not from the wood, whose inset depends on the
        // outline. This keeps it in step with the padding.
        const Rect slate = Inset(DrawnRect(), FrameWidth);
        // The trim reaches 4 beyond the slate and is 6 wide, so the slate painted next overlaps
        // its inner 2 and no gap shows between them.
        list.AddBox(Inset(slate, -4), {.top = Color::Clear,
                                       .radius = radius * 0.5f + 4,
                                       .borderWidth = 6,
                                       .borderColor = Lit(theme.trim, 0.2f),
                                       .borderBottom = InShade(theme.trim, 0.2f)});
        // The widget's own colour tints only the slate; wood, trim and studs keep the theme's
        // colours.
        list.AddBox(slate, {.top = Lit(theme.panel, 0.05f) * GetColor(),
                            .bottom = InShade(theme.panel, 0.15f) * GetColor(),
                            .radius = radius * 0.5f,
                            .borderWidth = 3,
                            .borderColor = theme.outline});
        const Rect corners = Inset(DrawnRect(), FrameWidth * 0.7f);
        for (const Vec2 corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight}) {
            // The anchors act as fractions of the rectangle from its minimum corner, so each gives
            // one corner point for a stud.
            PaintStud(list, corners.min + corners.Size() * corner, FrameWidth * 1.6f);
        }
    }
};

/// Courses of dark stone, lit from above.
class Wall final : public Box {
    void Draw(DrawList& list) const override {
        constexpr Vec2 Stone{300, 135};
        const Theme& theme = Theme::Get();
        const Rect rect = DrawnRect();
        // This box stays visible as the joints, since each stone is inset by 4 on all sides.
        list.AddBox(rect, {.top = InShade(theme.panel, 0.2f), .bottom = InShade(theme.backdrop, 0.2f)});
        for (int row = 0; float(row) * Stone.y < rect.Height(); ++row) {
            // Odd rows are shifted left by half a stone, so each row runs one column further than
            // its width alone needs. At a width of 900 there are four stones, and a shifted row
            // covers -150 to 1050. The outer stones may therefore reach past the rectangle.
            for (int column = 0; float(column - 1) * Stone.x < rect.Width(); ++column) {
                const Vec2 corner = rect.min + Stone * Vec2{float(column) - float(row % 2) * 0.5f, float(row)};
                // Picks one of four strengths, 0.022 to 0.049, from the stone's row and column.
                // The wall looks uneven, yet each stone keeps its shade from frame to frame.
                const float light = 0.022f + 0.009f * float((row * 7 + column * column * 3) % 4);
                const Color stone = theme.Of(Tone::Premium);
                list.AddBox(Inset({corner, corner + Stone}, 4), {.top = Lit(stone, 0.4f).WithAlpha(light * 1.3f),
                                                                 .bottom = stone.WithAlpha(light * 0.7f),
                                                                 .radius = 14});
            }
        }
    }
};

// `extra` is added to the theme's padding on every side and may be negative, as it is for plates.
Box& Padded(Box& box, float extra = 0) { return box.Column(Theme::Get().gap).Padding(Theme::Get().padding + extra); }

/// One end of a ribbon, to the right of the origin: two slanted halves that leave a notch.
void PaintTail(DrawList& list, Vec2 size, Color color) {
    const Affine upright = list.transform;
    // Both halves are painted as outline first and in colour second, so that the outline of one
    // half does not cover the colour of the other.
    for (const float grown : {Theme::Get().outlineWidth, 0.f}) {
        for (const float half : {-1.f, 1.f}) {
            // Sends {x, y} to {x + 0.6y, half * y}: the second half mirrors the first, and both
            // lean outwards away from the middle. The end is thus shortest at the centre line,
            // which forms the notch.
            list.transform = upright * Affine{{1, 0}, {0.6f, half}};
            // Starting at -1 makes the halves overlap a little along the centre line, so no seam
            // shows.
            list.AddBox({{0, -1}, {size.x + grown * 1.2f, size.y / 2 + grown}},
                        {.top = grown > 0 ? Theme::Get().outline : color, .radius = 2 + grown});
        }
    }
    list.transform = upright;
}

} // namespace

Group& AddRow(Object& parent, std::string name) { return AddGroup(parent, std::move(name)).Row(Theme::Get().gap); }

Group& AddColumn(Object& parent, std::string name) {
    return AddGroup(parent, std::move(name)).Column(Theme::Get().gap);
}

Group& AddGrid(Object& parent, std::string name, Vec2 cell, int columns) {
    return AddGroup(parent, std::move(name)).Grid(cell, Theme::Get().gap, columns).FillWidth();
}

Group& AddSpacer(Object& parent) { return AddGroup(parent, "Spacer").Flex(); }

Box& AddPanel(Object& parent, std::string name) {
    // The padding has to clear the wooden frame as well as leave the usual room.
    return Padded(AddWidget<Panel>(parent, std::move(name)), Panel::FrameWidth);
}

Box& AddInset(Object& parent, std::string name) {
    return Padded(AddBox(parent, std::move(name), WellPaint(Theme::Get().radius)));
}

Box& AddPlate(Object& parent, std::string name) {
    const Theme& theme = Theme::Get();
    // The plate's colour lies about a third of the way from the panel to the neutral tone, which
    // sets it off from the panel it stands on.
    const Color slate = Lerp(theme.panel, theme.Of(Tone::Neutral), 0.36f);
    const BoxPaint paint{.top = Lit(slate, 0.03f),
                         .bottom = InShade(slate, 0.16f),
                         .radius = theme.radius,
                         .borderWidth = 3,
                         .borderColor = Lerp(slate, Lit(theme.Of(Tone::Neutral), 0.2f), 0.7f),
                         .borderBottom = InShade(slate, 0.2f),
                         .shadowColor = theme.outline.WithAlpha(0.8f),
                         .shadowBlur = 3,
                         .shadowOffset = {0, -5}};
    return Padded(AddBox(parent, std::move(name), paint), -4);
}

Box& AddParchment(Object& parent, std::string name) {
    const Theme& theme = Theme::Get();
    return Padded(AddBox(parent, std::move(name),
                         {.top = theme.parchment,
                          .bottom = Lerp(theme.parchment, theme.wood, 0.16f),
                          .radius = theme.radius * 0.7f,
                          .borderWidth = 4,
                          .borderColor = Lerp(theme.parchment, theme.wood, 0.45f),
                          .shadowColor = theme.outline.WithAlpha(0.6f),
                          .shadowBlur = 4,
                          .shadowOffset = {0, -3}}));
}

Box& AddPill(Object& parent, std::string name) {
    const Theme& theme = Theme::Get();
    // Unlike the padded boxes, a pill lays its children out in a row with smaller gaps.
    return AddBox(parent, std::move(name), PillPaint()).Row(theme.smallGap).Padding({theme.padding, theme.smallGap});
}

Box& AddDivider(Object& parent) {
    const BoxPaint paint{.top = Theme::Get().trim.WithAlpha(0.35f), .radius = 2};
    return AddBox(parent, "Divider", paint).FillWidth().Height(3).Blocking(false);
}

Box& AddBackdrop(Object& parent, std::string name) {
    return AddBox(parent, std::move(name), {.top = Theme::Get().dim}).Bleed();
}

Box& AddWall(Object& parent, std::string name) { return AddWidget<Wall>(parent, std::move(name)).Bleed(); }

Ribbon::Ribbon(std::string_view text, Tone colour)
    : label(AddLabel(object, "Title", text, TextStyle::Title)), tone(colour) {
    const Theme& theme = Theme::Get();
    // The side padding keeps the title off the ends, and the larger bottom padding lifts it
    // slightly.
    Padding({theme.largeGap * 1.5f, 16, theme.largeGap * 1.5f, 20}).AtLeast(theme.dialogWidth * 0.45f, 64);
}

void Ribbon::Draw(DrawList& list) const {
    const Theme& theme = Theme::Get();
    const Color color = theme.Of(tone);
    const Rect rect = DrawnRect();
    const float height = rect.Height();
    const Affine upright = list.transform;
    for (const float side : {-1.f, 1.f}) {
        // A tail starts half the ribbon's height inside the end and a little below the middle. For
        // 400 by 100 the roots are 150 to either side and 17 down, and the tails come out about 68
        // past the band.
        const Vec2 root = rect.Center() + Vec2{side * (rect.Width() / 2 - height * 0.5f), -height * 0.17f};
        // A side of -1 mirrors the x axis, so PaintTail, which only draws to the right, serves the
        // left end too.
        list.transform = upright * Affine::Place(root, 0, {side, 1});
        PaintTail(list, {height * 0.95f, height * 0.76f}, InShade(color, 0.33f));
    }
    // Restored before the band, which goes over the tails and hides their roots.
    list.transform = upright;

    const Rect band = PaintOutline(list, rect, 14);
    list.AddBox(band, {.top = Lit(color, 0.08f), .bottom = InShade(color, 0.2f), .radius = 10});
    // Two lines of trim, each 8% of the height in from the band's upper or lower edge.
    for (const float y : {band.max.y - height * 0.08f, band.min.y + height * 0.08f}) {
        list.AddLine({band.min.x + 10, y}, {band.max.x - 10, y}, 3.5f, theme.trim);
    }
}

Ribbon& AddRibbon(Object& parent, std::string name, std::string_view text, Tone tone) {
    return AddWidget<Ribbon>(parent, std::move(name), text, tone);
}

Chip::Chip(std::string_view text, Color fill) : label(AddLabel(object, "Text", text, TextStyle::Small)) {
    Row(6).Padding({16, 4, 16, 6}).Blocking(false).SetFill(fill);
}

Chip& Chip::SetFill(Color fill) {
    // Replaces the whole paint, so any other change made to it before is lost.
    paint = {.top = Lit(fill, 0.15f),
             .bottom = InShade(fill, 0.15f),
             .radius = 14,
             .borderWidth = 3,
             .borderColor = Theme::Get().outline};
    return *this;
}

Chip& AddChip(Object& parent, std::string name, std::string_view text, Tone tone) {
    return AddWidget<Chip>(parent, std::move(name), text, Theme::Get().Of(tone));
}

Image& AddIcon(Object& parent, std::string name, Picture picture, float size) {
    // A size of 0 or less means the theme's icon size, and AddStars relies on this for its
    // default.
    return AddImage(parent, std::move(name), picture.sprite).Sized(size > 0 ? size : Theme::Get().iconSize);
}

} // namespace orsk
