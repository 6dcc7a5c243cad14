/*
 * Shows amounts and states: an icon with a value, a progress bar, a row of stars and a throbbing
 * dot. The constructors build their child labels and icons once, and the setters only change those
 * children or a stored value. The bar and the dot draw themselves from these values.
 */
#include "widgets/kit/meters.h"

#include "widgets/kit/labels.h"
#include "widgets/kit/paint.h"
#include "widgets/kit/panels.h"

namespace orsk {

IconValue::IconValue(Picture picture, std::string_view text, TextStyle style)
    : Fluent(BoxPaint{.top = Color::Clear}), icon(AddIcon(object, "Icon", picture, Theme::Get().Of(style).size * 1.5f)),
      label(AddLabel(object, "Amount", text, style)) {
    Row(Theme::Get().smallGap).Blocking(false);
}

IconValue& IconValue::Set(Picture picture, std::string_view text) {
    icon.SetSprite(picture.sprite);
    label.SetText(text);
    return *this;
}

IconValue& AddIconValue(Object& parent, std::string name, Picture picture, std::string_view text, TextStyle style) {
    return AddWidget<IconValue>(parent, std::move(name), picture, text, style);
}

// The icon overlaps the capsule's left end, and a plus button its right.
IconValue& AddCounter(Object& parent, std::string name, Picture picture, std::string_view text) {
    const Theme& theme = Theme::Get();
    IconValue& counter = AddIconValue(parent, std::move(name), picture, text);
    counter.paint = PillPaint();
    counter.icon.Sized(theme.iconSize * 1.3f);
    counter.label.Flex();
    // The capsule is lower than its icon, 1.05 against 1.3 icon sizes, and the negative left
    // padding pushes the icon out past the end.
    return counter.Height(theme.iconSize * 1.05f).AtLeast(theme.iconSize * 3.6f).Padding({-8, 0, theme.padding, 0});
}

ToneButton& AddPlusButton(Object& parent, std::string name) {
    // Only when the parent is itself an IconValue is its right padding pulled in and its minimum
    // width raised, to make room for the button.
    if (auto* counter = parent.Get<IconValue>()) {
        counter->EditLayout().padding.high.x = -2;
        counter->AtLeast(Theme::Get().iconSize * 4.4f);
    }
    return AddSignButton(parent, std::move(name), Sign::Plus, Tone::Confirm).Sized(Theme::Get().iconSize * 1.15f);
}

ProgressBar::ProgressBar(Color colour)
    : label(AddLabel(object, "Text", {}, TextStyle::Small).Cover()), fillColor(colour) {
    FillWidth().Height(Theme::Get().barHeight).AtLeast(Theme::Get().barHeight * 3);
}

ProgressBar& ProgressBar::SetProgress(int done, int total) {
    label.SetText("{0}/{1}", done, total);
    // A total of 0 counts as complete and fills the bar, which also avoids dividing by zero.
    // SetValue holds the share within 0 to 1, though the text shows the numbers as given.
    return SetValue(total > 0 ? float(done) / float(total) : 1);
}

void ProgressBar::Draw(DrawList& list) const {
    PaintGroove(list, DrawnRect());
    // The trail goes down first and the fill covers its start, so only the part beyond the value
    // shows. A trail at or below the value is not drawn.
    if (trail > value) {
        PaintFill(list, DrawnRect(), trail, Lit(fillColor, 0.5f));
    }
    PaintFill(list, DrawnRect(), value, fillColor * GetColor());
}

ProgressBar& AddProgressBar(Object& parent, std::string name, Tone tone) {
    return AddWidget<ProgressBar>(parent, std::move(name), Theme::Get().Of(tone));
}

Stars::Stars(int total, float starSize) {
    Row();
    for (int i = 1; i <= total; ++i) {
        // Star finds its image by child index, so the stars must stay the only children, in this
        // order. The names count from 1, the indexes from 0.
        AddIcon(object, Format("Star{0}", i), Theme::Get().starIcon, starSize);
    }
    SetEarned(0);
}

Stars& Stars::SetEarned(int earned) {
    const Color unlit = Theme::Get().Of(Tone::Neutral);
    for (int i = 0; i < object.ChildCount(); ++i) {
        // An `earned` above the number of stars lights them all, and a negative one lights none.
        Star(i).SetGrey(i >= earned).SetColor(i < earned ? Color::White : unlit);
    }
    return *this;
}

Stars& AddStars(Object& parent, std::string name, int total, float starSize) {
    return AddWidget<Stars>(parent, std::move(name), total, starSize);
}

RedDot::RedDot() : label(AddLabel(object, "Count", "!", TextStyle::Small)) {
    AtLeast(48, 48).Padding({12, 0}).At(Anchor::TopRight, {6, 14}).PassingTaps();
}

void RedDot::Draw(DrawList& list) const {
    const float swell = 1 + 0.07f * std::sin(Time::RealNow() * 5);
    // Scaling works from the origin, so the centre is moved back by what the scale adds. With a
    // centre at 100 and a swell of 1.05, 105 less 5 is 100 again, and the dot throbs in place.
    list.transform = list.transform * Affine::Place(DrawnRect().Center() * (1 - swell), 0, {swell, swell});
    const Color red = Theme::Get().Of(Tone::Danger);
    const float radius = DrawnRect().Height();
    list.AddBox(
        PaintOutline(list, DrawnRect(), radius, 3),
        {.top = Lit(red, 0.15f), .bottom = red, .radius = radius, .borderWidth = 3, .borderColor = Color::White});
}

RedDot& AddRedDot(Object& parent, std::string name) { return AddWidget<RedDot>(parent, std::move(name)); }

} // namespace orsk
