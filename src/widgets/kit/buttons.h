#pragma once

#include "engine/ui/button.h"
#include "widgets/kit/theme.h"

namespace orsk {

/// A sign made of strokes, for the controls that every screen has.
enum class Sign { None, Cross, Plus, Minus, Check, Left, Right, Down };

/// The game's button: a glossy face on a lip, which sinks and clicks, and turns grey when it is not interactable.
/// It is a row of an icon and a label, which take no room while they are empty; more can be added to it.
class ToneButton : public Fluent<ToneButton, Button> {
public:
    ToneButton(std::string_view text, Tone colour);

    Image& icon;
    Label& label;
    Tone tone;
    Sign sign = Sign::None;

    ToneButton& SetText(std::string_view text);
    ToneButton& SetTone(Tone value) { return tone = value, *this; }
    ToneButton& WithIcon(Picture picture);
    /// For a crowded row or a tile.
    ToneButton& Compact();
    /// For a screen's one main action.
    ToneButton& Large();

    template <class... Args> ToneButton& Does(Args&&... action) {
        return Button::Does(std::forward<Args>(action)...), *this;
    }

protected:
    void Draw(DrawList& list) const override;

private:
    ToneButton& Resized(float scale, float leastWidth);
};

/// A button with a caption, if any, then an icon and an amount.
class PriceButton final : public Fluent<PriceButton, ToneButton> {
public:
    PriceButton(std::string_view caption, Tone colour);

    Image& currency;
    Label& amount;

    PriceButton& SetPrice(Picture picture, std::string_view text);
    PriceButton& SetPrice(Picture picture, int price) { return SetPrice(picture, ToText(price)); }
    /// Shows the amount as bad news when it is not.
    PriceButton& SetAffordable(bool affordable);
};

ToneButton& AddButton(Object& parent, std::string name, std::string_view text, Tone tone = Tone::Action);
PriceButton& AddPriceButton(Object& parent, std::string name, std::string_view caption = {}, Tone tone = Tone::Confirm);
/// Square; the icon follows its size.
ToneButton& AddIconButton(Object& parent, std::string name, Picture picture, Tone tone = Tone::Neutral);
ToneButton& AddSignButton(Object& parent, std::string name, Sign sign, Tone tone = Tone::Neutral);
/// A large icon with a caption across its foot: a way into a screen.
ToneButton& AddMenuButton(Object& parent, std::string name, Picture picture, std::string_view caption,
                          Tone tone = Tone::Wood);
/// Floats on the top right corner of its parent.
ToneButton& AddCloseButton(Object& parent, std::string name = "Close");

/// A row of buttons of which one is chosen. The first is, to begin with.
class Tabs final : public Fluent<Tabs, Box> {
public:
    Tabs();

    /// With the index, on each tap and each `Select` that notifies.
    Event<int> OnSelected;

    /// The `page`, if there is one, is active exactly while its tab is chosen.
    ToneButton& AddTab(std::string name, std::string_view text, Widget* page = nullptr);
    int Selected() const { return selected; }
    void Select(int index, Notify notify = Notify::Yes);

    /// The look of a tab, for a screen that keeps track of the choice itself.
    static void ShowChosen(ToneButton& tab, bool chosen);

private:
    struct Tab {
        Ref<ToneButton> button;
        Ref<Widget> page;
    };

    std::vector<Tab> tabs;
    int selected = 0;
};

inline Tabs& AddTabs(Object& parent, std::string name = "Tabs") { return AddWidget<Tabs>(parent, std::move(name)); }

} // namespace orsk
