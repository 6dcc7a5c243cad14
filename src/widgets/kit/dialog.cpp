/*
 * Assembles the two containers for screen content: a framed dialog over a backdrop, and a full
 * page with a timber header. Their constructors build the children in the order in which the
 * members are declared, since later ones use earlier ones as parents, and end by hiding the whole.
 * Activation then runs `Enabled`, which starts the animation; closing just deactivates.
 */
#include "widgets/kit/dialog.h"

#include "widgets/kit/labels.h"
#include "widgets/kit/paint.h"
#include "widgets/kit/pop.h"

namespace orsk {
namespace {

/// The timber along the top of a page. It runs on past the safe area, to the edges of the window.
class Beam final : public Fluent<Beam> {
    void Draw(DrawList& list) const override {
        constexpr float Overhang = 300;
        const Theme& theme = Theme::Get();
        const Rect beam = Inset(DrawnRect(), {-Overhang, 0});
        // Painted first and reaching below the timber by the outline's width, so the timber covers
        // all but that strip.
        PaintOutline(list, Inset(beam, {0, -Overhang, 0, -theme.outlineWidth}), 0, 10);
        list.AddBox(Inset(beam, {0, -Overhang, 0, 0}), {.top = theme.wood, .bottom = InShade(theme.wood, 0.3f)});
        PaintGrain(list, Inset(beam, {0, 4, 0, 16}), Direction::Horizontal);
        // The dark strip is 10 high and the trim over it 7, which leaves 3 of shadow showing above
        // the trim.
        list.AddBox({beam.min, {beam.max.x, beam.min.y + 10}}, {.top = InShade(theme.wood, 0.6f)});
        list.AddBox({beam.min, {beam.max.x, beam.min.y + 7}},
                    {.top = Lit(theme.trim, 0.25f), .bottom = InShade(theme.trim, 0.2f)});
    }
};

Group& AddHeader(Object& page) {
    const Theme& theme = Theme::Get();
    Group& header = AddRow(page, "Header").FillWidth().Padding({theme.margin, 12, theme.margin, 20});
    AddWidget<Beam>(header, "Beam").Cover();
    return header;
}

} // namespace

Dialog::Dialog(std::string_view titleText, Vec2 frameSize)
    : backdrop(AddBackdrop(object)), frame(AddPanel(object, "Frame").Sized(frameSize.x, frameSize.y)),
      ribbon(AddRibbon(frame, "Ribbon", titleText).CenteredAt(Anchor::Top, {0, -4})), title(ribbon.label),
      body(AddColumn(frame, "Body").Fill()), footer(AddRow(frame, "Footer").FillWidth()), close(AddCloseButton(frame)) {
    const Theme& theme = Theme::Get();
    // Read before the next line replaces the padding that the panel came with; the content then
    // clears the panel's own border by a small gap.
    const float rim = frame.GetLayout().padding.low.x + theme.smallGap;
    frame.Gap(theme.padding).Padding({rim, rim + theme.largeGap, rim, rim});
    // Leaves three button heights of the frame's width free beside the ribbon. On a narrow frame
    // the second value takes over, so the limit does not shrink to nothing.
    ribbon.AtMost(Max(frameSize.x - theme.buttonHeight * 3, theme.dialogWidth * 0.45f));
    footer.Gap(theme.largeGap);
    close.Does(*this, &Dialog::Close);
    // The ribbon stands out above the frame.
    Cover().Padding({theme.margin, theme.margin * 2, theme.margin, theme.margin * 0.6f}).Inactive();
}

void Dialog::Enabled() {
    if (popsIn) {
        PopIn(frame);
        FadeIn(backdrop);
    }
}

Dialog& AddDialog(Object& parent, std::string name, std::string_view title, float width, float height) {
    // A negative width counts as 0 and gives the theme's width, while the height is passed on
    // unchanged.
    return AddWidget<Dialog>(parent, std::move(name), title,
                             Vec2{width > 0 ? width : Theme::Get().dialogWidth, height});
}

Page::Page(std::string_view titleText)
    : wall(AddWall(object)), header(AddHeader(object)), back(AddSignButton(header, "Back", Sign::Left, Tone::Premium)),
      title(AddLabel(header, "Title", titleText, TextStyle::Title)),
      body(AddColumn(object, "Body").Fill().Padding(Theme::Get().margin)) {
    // It follows the title, so whatever a screen adds to the header later is pushed to the right
    // end.
    AddSpacer(header);
    back.Width(Theme::Get().buttonHeight * 1.25f).Does(*this, &Page::Close);
    Cover().Column().Inactive();
}

// Only the body fades in; the wall and the header are there at once.
void Page::Enabled() { FadeIn(body); }

Page& AddPage(Object& parent, std::string name, std::string_view title) {
    return AddWidget<Page>(parent, std::move(name), title);
}

} // namespace orsk
