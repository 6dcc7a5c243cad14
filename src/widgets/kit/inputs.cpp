/*
 * Puts the kit's look on the engine's toggle, slider, text field and drop-down. Each control is a
 * private class that overrides drawing and sets its own sizes or sounds where needed, and the Add
 * functions return it as its engine base type, so callers depend on that alone. The controls share
 * Band, PaintKnob and the groove and fill from paint.h, and they read the theme again whenever
 * they draw.
 */
#include "widgets/kit/inputs.h"

#include "engine/audio/audio.h"
#include "widgets/kit/labels.h"
#include "widgets/kit/lists.h"
#include "widgets/kit/paint.h"
#include "widgets/kit/panels.h"

namespace orsk {
namespace {

constexpr float KnobSize = 68;

/// A band of that height across the middle. A control is taller than it looks, to be easy to hit.
Rect Band(const Rect& rect, float height) { return Rect::Around(rect.Center(), {rect.Width(), height}); }

void PaintKnob(DrawList& list, Vec2 center) {
    PaintSlab(list, Rect::Around(center, {KnobSize, KnobSize}), Theme::Get().parchment, KnobSize * 0.36f, 7);
}

class Switch final : public Toggle {
public:
    // The knob starts at the end that matches the state, so a switch that is built on does not
    // slide there first. Notify::No keeps this setup from being announced as a change.
    explicit Switch(bool on) : knob(on ? 1 : 0) {
        SetOn(on, Notify::No).Sized(KnobSize * 2.1f, Theme::Get().buttonHeight * 0.8f);
        Pointer().OnClick.Add(*this, [] { Audio::Play(Theme::Get().clickSound); });
    }

private:
    // Snaps the knob to its end, so that a state set while the switch was not enabled does not
    // play as a late slide.
    void Enabled() override { knob = IsOn() ? 1 : 0; }
    // The knob chases the state in real time and never overshoots. Draw reads only the knob, so
    // both fill and knob follow this movement.
    void Update() override { knob = MoveTowards(knob, IsOn() ? 1 : 0, Time::RealDelta() * 8); }

    void Draw(DrawList& list) const override {
        ShowState(list);
        const Rect groove = Band(DrawnRect(), KnobSize * 0.82f);
        PaintGroove(list, groove);
        PaintFill(list, groove, knob, Theme::Get().Of(Tone::Confirm));
        // The knob's centre stays half a knob inside each end, while the fill runs the whole
        // groove. They agree in the middle and part by about half a knob at the ends, so the knob
        // hides the edge of the fill.
        PaintKnob(list, {Lerp(groove.min.x + KnobSize / 2, groove.max.x - KnobSize / 2, knob), groove.Center().y});
    }

    float knob;
};

class ToneSlider final : public Slider {
public:
    explicit ToneSlider(Tone colour) : tone(colour) {
        // KnobSize is both the handle width given to the base slider and the size that PaintKnob
        // draws, so the two must change together.
        handleWidth = KnobSize;
        FillWidth().Height(Theme::Get().buttonHeight * 0.8f).AtLeast(KnobSize * 4);
    }

private:
    void Draw(DrawList& list) const override {
        const Rect groove = Band(DrawnRect(), Theme::Get().barHeight * 0.85f);
        const float x = Lerp(Track().min.x, Track().max.x, Share());
        PaintGroove(list, groove);
        // Share is measured along the track, but PaintFill measures along the groove, so the
        // knob's x is turned back into a share of the groove. With a groove from 0 to 400 and a
        // track from 34 to 366, a share of 0.25 puts x at 117 and the fill at about 0.29.
        PaintFill(list, groove, InverseLerp(groove.min.x, groove.max.x, x),
                  Theme::Get().Of(IsInteractable() ? tone : Tone::Disabled));
        PaintKnob(list, {x, groove.Center().y});
    }

    Tone tone;
};

class WellField final : public TextField {
    void Draw(DrawList& list) const override {
        BoxPaint well = WellPaint(Theme::Get().radius * 0.8f);
        well.borderColor = IsFocused() ? Theme::Get().trim : InShade(Theme::Get().Of(Tone::Neutral), 0.3f);
        // Drops the well's separate lower edge, so that the focus colour runs all the way round.
        well.borderBottom.reset();
        list.AddBox(DrawnRect(), well);
    }
};

class SlabDropDown final : public DropDown {
public:
    SlabDropDown() {
        const Theme& theme = Theme::Get();
        clickSound = theme.clickSound;
        AddLabel(object, "Label", {}, TextStyle::Strong).AlignLeft().Fill();
        // The wide right padding keeps the text clear of the arrow, which Draw places by the
        // height of the control.
        Padding({theme.padding, 0, theme.buttonHeight * 0.8f, 8}).AtLeast(theme.buttonHeight * 3.6f);
        Height(theme.buttonHeight * 0.84f);
    }

private:
    void Draw(DrawList& list) const override {
        ShowState(list);
        const Rect rect = DrawnRect();
        PaintSlab(list, rect, Theme::Get().Of(Tone::Neutral), Theme::Get().radius, 8);
        // The slab's lip takes 8 off the bottom, so the middle of the face lies 4 above the middle
        // of the rectangle.
        PaintSign(list, Sign::Down, {rect.max.x - rect.Height() * 0.55f, rect.Center().y + 4}, rect.Height() * 0.32f);
    }

    Widget& BuildList(Box& frame) override {
        const Theme& theme = Theme::Get();
        // The frame shows as a rim of 3 around the list. Its radius is larger by the same 3, which
        // keeps the two curves parallel.
        frame.paint = {.top = theme.trim, .radius = theme.radius + 3, .shadowColor = theme.dim, .shadowBlur = 24};
        return AddScrollList(frame.Padding(3), "Options").AtLeast(0).content.Gap(6).Padding(theme.smallGap);
    }

    Button& BuildOption(Widget& list, const std::string& text, bool chosen) override {
        // The option's text serves as its object name too.
        ToneButton& option = AddButton(list, text, text).Compact();
        Tabs::ShowChosen(option, chosen);
        return option;
    }
};

} // namespace

Toggle& AddToggle(Object& parent, std::string name, bool on) { return AddWidget<Switch>(parent, std::move(name), on); }

Slider& AddSlider(Object& parent, std::string name, Tone tone) {
    return AddWidget<ToneSlider>(parent, std::move(name), tone);
}

TextField& AddTextField(Object& parent, std::string name, std::string_view placeholder) {
    const Theme& theme = Theme::Get();
    TextField& field = AddWidget<WellField>(parent, std::move(name));
    ApplyStyle(field.label.Wrapping(false), TextStyle::Strong);
    ApplyStyle(field.placeholder.Wrapping(false).SetText(placeholder), TextStyle::Muted);
    return field.FillWidth()
        .Height(theme.buttonHeight * 0.9f)
        .AtLeast(theme.buttonHeight * 3)
        .Padding({theme.padding, 14});
}

DropDown& AddDropDown(Object& parent, std::string name, std::vector<std::string> options) {
    return AddWidget<SlabDropDown>(parent, std::move(name)).SetOptions(std::move(options));
}

Box& AddCaptionRow(Object& parent, std::string name, std::string_view caption, Picture icon) {
    const Theme& theme = Theme::Get();
    Box& row = AddPlate(parent, std::move(name)).Row(theme.gap).Padding({theme.padding, theme.smallGap}).FillWidth();
    // Without a sprite no icon object is made, so the caption is then the row's first child.
    if (icon.sprite) {
        AddIcon(row, "Icon", icon);
    }
    AddLabel(row, "Caption", caption, TextStyle::Strong).AlignLeft().Flex(0.6f);
    return row;
}

} // namespace orsk
