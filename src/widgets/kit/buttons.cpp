/*
 * Builds the buttons and tabs that screens share. The constructor of `ToneButton` lays out a row
 * with theme sizes, and the `Add` functions adjust that result, each more special one starting
 * from a simpler one, so their later calls override earlier sizes and padding. `Draw` paints from
 * the current tone and pressed state. `Tabs` keeps its chosen index and applies it again whenever
 * a tab is added.
 */
#include "widgets/kit/buttons.h"

#include "widgets/kit/labels.h"
#include "widgets/kit/paint.h"
#include "widgets/kit/panels.h"

namespace orsk {
namespace {

constexpr float DeepestLip = 10;

/// Its content sits on the face, above the lip.
Insets FacePadding(float sides) { return {sides, 6, sides, 6 + DeepestLip}; }

} // namespace

ToneButton::ToneButton(std::string_view text, Tone colour)
    : icon(AddIcon(object, "Icon").Inactive()), label(AddLabel(object, "Label", text, TextStyle::Button)),
      tone(colour) {
    const Theme& theme = Theme::Get();
    clickSound = theme.clickSound;
    Row(theme.smallGap).Padding(FacePadding(theme.largeGap)).AtLeast(theme.buttonHeight * 2.4f, theme.buttonHeight);
}

ToneButton& ToneButton::SetText(std::string_view text) {
    label.SetText(text);
    return *this;
}

ToneButton& ToneButton::WithIcon(Picture picture) {
    // A picture without a sprite hides the icon, which is how a sign button ends up without one.
    icon.SetSprite(picture.sprite).SetActive(picture.sprite);
    return *this;
}

ToneButton& ToneButton::Resized(float scale, float leastWidth) {
    const Theme& theme = Theme::Get();
    // Sizes come from the theme and not from the current ones, so a second call replaces the first
    // instead of adding to it. Hidden children are included because an unused icon is inactive but
    // may be shown later. A label added after this call keeps its own size.
    for (Label& text : object.GetAllInChildren<Label>(Hidden::Include)) {
        text.FontSize(theme.Of(TextStyle::Button).size * scale);
    }
    for (Image& image : object.GetAllInChildren<Image>(Hidden::Include)) {
        image.Sized(theme.iconSize * scale);
    }
    // The side padding shrinks with the square of the scale: at 0.76 it is about 0.58 of the
    // normal, which leaves more of a small button to its text.
    return Padding(FacePadding(theme.largeGap * scale * scale)).AtLeast(leastWidth, theme.buttonHeight * scale);
}

ToneButton& ToneButton::Compact() { return Resized(0.76f, Theme::Get().buttonHeight * 1.5f); }

ToneButton& ToneButton::Large() { return Resized(1.4f, Theme::Get().buttonHeight * 4); }

void ToneButton::Draw(DrawList& list) const {
    const Theme& theme = Theme::Get();
    const bool unavailable = showsState && !IsInteractable();
    const Color color = theme.Of(unavailable ? Tone::Disabled : tone) * GetColor();
    const float side = Min(DrawnRect().Width(), DrawnRect().Height());
    // A button whose shorter side is 80 has a lip of 8. Pressed, its top edge sinks by 5.6 and 2.4
    // of the lip stays visible, while the bottom edge keeps its place.
    const float lip = Min(DeepestLip, side * 0.1f);
    const float sunk = showsState && IsPressed() ? lip * 0.7f : 0;
    PaintSlab(list, Inset(DrawnRect(), {0, sunk, 0, 0}), sunk > 0 ? InShade(color, 0.08f) : color,
              Min(theme.radius * 1.1f, side * 0.27f), lip - sunk, paint.shine);

    // Set after the slab is painted, so that the shift and the shading reach what is drawn on the
    // face but not the slab, which has allowed for both already.
    list.transform = list.transform * Affine::Place({0, -sunk});
    list.tint = unavailable ? list.tint.Shaded(0.78f) : list.tint;
    if (sign != Sign::None) {
        // Half the lip upwards is the middle of the face, as the lip takes up the bottom of the
        // rectangle.
        PaintSign(list, sign, DrawnRect().Center() + Vec2{0, lip / 2}, side * 0.36f);
    }
}

// The base constructor has already added the icon and the caption, so the currency and the amount
// come after them in the row.
PriceButton::PriceButton(std::string_view caption, Tone colour)
    : Fluent(caption, colour), currency(AddIcon(object, "Currency").Inactive()),
      amount(AddLabel(object, "Amount", {}, TextStyle::Button)) {}

PriceButton& PriceButton::SetPrice(Picture picture, std::string_view text) {
    currency.SetSprite(picture.sprite).SetActive(picture.sprite);
    amount.SetText(text);
    return *this;
}

PriceButton& PriceButton::SetAffordable(bool affordable) {
    amount.SetColor(affordable ? Color::White : Theme::Get().bad);
    return *this;
}

ToneButton& AddButton(Object& parent, std::string name, std::string_view text, Tone tone) {
    return AddWidget<ToneButton>(parent, std::move(name), text, tone);
}

PriceButton& AddPriceButton(Object& parent, std::string name, std::string_view caption, Tone tone) {
    return AddWidget<PriceButton>(parent, std::move(name), caption, tone);
}

ToneButton& AddIconButton(Object& parent, std::string name, Picture picture, Tone tone) {
    ToneButton& button = AddButton(parent, std::move(name), {}, tone).WithIcon(picture);
    button.icon.Between({0.15f, 0.2f}, {0.85f, 0.9f});
    // The constructor's least width is 2.4 times the button height, so it must be lifted for the
    // button to be square.
    return button.Sized(Theme::Get().buttonHeight).Padding(FacePadding(Theme::Get().smallGap)).AtLeast(0);
}

ToneButton& AddSignButton(Object& parent, std::string name, Sign sign, Tone tone) {
    ToneButton& button = AddIconButton(parent, std::move(name), {}, tone);
    button.sign = sign;
    return button;
}

ToneButton& AddMenuButton(Object& parent, std::string name, Picture picture, std::string_view caption, Tone tone) {
    ToneButton& button = AddIconButton(parent, std::move(name), picture, tone).SetText(caption);
    // Fractions of the button, measured from its foot. The icon starts at 0.24 and the caption
    // ends at 0.35, so the two overlap in between.
    button.icon.Between({0.1f, 0.24f}, {0.9f, 1.02f});
    button.label.FontSize(Theme::Get().Of(TextStyle::Muted).size).Between({0, 0.07f}, {1, 0.35f}, {2, 0});
    return button.Sized(Theme::Get().buttonHeight * 1.4f);
}

ToneButton& AddCloseButton(Object& parent, std::string name) {
    return AddSignButton(parent, std::move(name), Sign::Cross, Tone::Danger).CenteredAt(Anchor::TopRight, {-26, -22});
}

Tabs::Tabs() : Fluent(WellPaint(Theme::Get().radius * 1.3f)) { Row(6).Padding(8); }

ToneButton& Tabs::AddTab(std::string name, std::string_view text, Widget* page) {
    ToneButton& button = AddButton(object, std::move(name), text).Compact().FillWidth();
    button.Padding(FacePadding(Theme::Get().largeGap)).AtLeast(0, Theme::Get().buttonHeight * 0.84f);
    // The index is taken before the tab is stored, so it equals the tab's own position in the
    // list.
    button.Does(*this, [this, index = Count(tabs)] { Select(index); });
    tabs.push_back({button, page});
    // Brings the new tab and its page into line with the current choice without raising the event:
    // a second page is hidden at once while the first tab is chosen.
    Select(selected, Notify::No);
    return button;
}

void Tabs::Select(int index, Notify notify) {
    selected = index;
    for (int i = 0; i < Count(tabs); ++i) {
        ShowChosen(*tabs[i].button, i == index);
        if (tabs[i].page) {
            tabs[i].page->SetActive(i == index);
        }
    }
    // Raised last, so a listener finds the index and the pages already changed. It is also raised
    // when the chosen tab is tapped again.
    if (notify == Notify::Yes) {
        OnSelected(index);
    }
}

void Tabs::ShowChosen(ToneButton& tab, bool chosen) {
    // The button's colour is multiplied into its tone when it is drawn, so a tab that is not
    // chosen looks darker as well as neutral.
    tab.SetTone(chosen ? Tone::Action : Tone::Neutral).SetColor(Color::White.Shaded(chosen ? 1 : 0.72f));
    tab.label.SetColor(Theme::Get().Of(chosen ? TextStyle::Button : TextStyle::Muted).color);
}

} // namespace orsk
