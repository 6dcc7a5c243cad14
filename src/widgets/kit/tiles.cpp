/*
 * Builds and paints tiles, cards and lock overlays out of smaller widgets. `RarityFrame` paints
 * the bevelled background from `frameColor`, and `ItemTile` and `CardFace` lay their parts over it
 * as child objects. Tiles place those parts by fractions of their size, while cards stack them in
 * a column. The `Set` methods only swap text and sprites, so the layout made in the constructors
 * stays.
 */
#include "widgets/kit/tiles.h"

#include "core/rarity/rarity_type.h"
#include "widgets/kit/labels.h"
#include "widgets/kit/paint.h"
#include "widgets/kit/panels.h"

namespace orsk {

RarityFrame::RarityFrame() {
    clickSound = Theme::Get().clickSound;
    SetRarity(RarityType::Common).Sized(Theme::Get().tileSize);
}

void RarityFrame::Draw(DrawList& list) const {
    const Theme& theme = Theme::Get();
    // Without an action it skips the button's look for its state, so a tile that only displays
    // something does not react.
    if (HasActions()) {
        ShowState(list);
    }
    const Rect rect = DrawnRect();
    const Color color = frameColor * GetColor();
    const float side = Min(rect.Width(), rect.Height());
    // Corners and bevel scale with the shorter side, within limits. A side of 100 gives a bevel of
    // 4.5, one of 80 is held at 4 and one of 300 at 11.
    const float radius = Min(side * 0.16f, theme.radius * 1.4f);
    const float bevel = Clamp(side * 0.045f, 4, 11);
    if (selected) {
        // A negative inset grows the rectangle by 6 on each side. This comes before the frame,
        // which then covers the middle and leaves a ring.
        list.AddBox(Inset(rect, -6),
                    {.top = Lit(theme.trim, 0.55f), .radius = radius + 6, .shadowColor = theme.trim, .shadowBlur = 14});
    }
    const Rect frame = PaintOutline(list, rect, radius, selected ? 0 : 5);
    list.AddBox(frame, {.top = Lit(color, 0.4f),
                        .bottom = InShade(color, 0.2f),
                        .radius = radius - theme.outlineWidth,
                        .shine = paint.shine});
    // The field lies within the bevel, so its radius shrinks by the same amount to keep the
    // corners parallel, but not below 4.
    const Rect field = Inset(frame, bevel);
    list.AddBox(field, {.top = InShade(color, 0.62f),
                        .bottom = InShade(color, 0.3f),
                        .radius = Max(radius - theme.outlineWidth - bevel, 4),
                        .borderWidth = 2,
                        .borderColor = InShade(color, 0.75f),
                        .borderBottom = InShade(color, 0.5f),
                        .shine = paint.shine});

    // The light behind the picture, which on a tall card is in its upper part.
    const Vec2 glow{field.Center().x, Max(field.Center().y, field.max.y - side * 0.56f)};
    // For a side of 100 and a field from 6 to 194 in height, the glow sits at 194 - 56 = 138,
    // above the centre at 100. On a square the centre is the higher of the two and wins.
    const Color light = Lit(color, 0.3f);
    // The box itself is transparent; only its blurred shadow shows, as a soft round light.
    list.AddBox(
        Rect::Around(glow, Vec2{side, side} * 0.5f),
        {.top = light.WithAlpha(0), .radius = side, .shadowColor = light.WithAlpha(0.6f), .shadowBlur = side * 0.17f});
}

ItemTile::ItemTile(Picture picture)
    : icon(AddImage(object, "Icon", picture.sprite).Between({0.14f, 0.17f}, {0.86f, 0.89f})),
      amount(AddLabel(object, "Amount").Between({0.07f, 0.06f}, {0.93f, 0.33f})),
      corner(AddLabel(object, "Corner", {}, TextStyle::Small).AlignLeft().Between({0.1f, 0.7f}, {0.93f, 0.93f})) {}

ItemTile& ItemTile::Set(Picture picture, std::string_view amountText) {
    icon.SetSprite(picture.sprite);
    amount.SetText(amountText);
    return *this;
}

ItemTile& ItemTile::Captioned() {
    // The picture's lower edge rises from 0.17 to 0.4, which is also where the caption now ends,
    // so the two do not overlap.
    icon.Between({0.2f, 0.4f}, {0.8f, 0.88f});
    amount.FontSize(Theme::Get().Of(TextStyle::Small).size).Wrapping().Between({0.07f, 0.06f}, {0.93f, 0.4f});
    return *this;
}

// Members are initialised in the order of their declaration, which is also the order down the
// column. `sheet` has to come before `description`, which is created inside it.
CardFace::CardFace()
    : title(
          AddLabel(object, "Title", {}, TextStyle::Strong).Wrapping().FillWidth().AtLeast(0, 56).AtMost(Infinity, 96)),
      picture(AddImage(object, "Picture").FillWidth().Flex(1.35f)), sheet(AddParchment(object, "Sheet").Fill()),
      description(AddParagraph(sheet, "Description", {}, TextStyle::Ink).Fill()), footer(AddRow(object, "Footer")) {
    const Theme& theme = Theme::Get();
    description.FontSize(theme.Of(TextStyle::Body).size);
    sheet.Padding({theme.gap * 0.8f, theme.smallGap});
    Sized(theme.cardSize.x, theme.cardSize.y).Column(theme.smallGap).Padding(theme.padding + 2);
}

CardFace& CardFace::Set(std::string_view name, Picture sprite, std::string_view text) {
    title.SetText(name);
    picture.SetSprite(sprite.sprite);
    description.SetText(text);
    return *this;
}

// The dim paint goes to the base box first; the padlock and the reason are then added to it, one
// under the other.
LockOverlay::LockOverlay(std::string_view reason)
    : Fluent(BoxPaint{.top = Theme::Get().dim, .radius = Theme::Get().radius}),
      icon(AddIcon(object, "Padlock", Theme::Get().lockIcon)),
      label(AddParagraph(object, "Reason", reason, TextStyle::Small)) {
    Cover().Column(4).Padding(Theme::Get().smallGap).Blocking(false);
}

RarityFrame& AddRarityFrame(Object& parent, std::string name) {
    return AddWidget<RarityFrame>(parent, std::move(name));
}

ItemTile& AddItemTile(Object& parent, std::string name, Picture picture) {
    return AddWidget<ItemTile>(parent, std::move(name), picture);
}

CardFace& AddCard(Object& parent, std::string name) { return AddWidget<CardFace>(parent, std::move(name)); }

LockOverlay& AddLockOverlay(Object& parent, std::string_view reason, std::string name) {
    return AddWidget<LockOverlay>(parent, std::move(name), reason);
}

} // namespace orsk
