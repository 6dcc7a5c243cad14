#pragma once

#include "widgets/kit/buttons.h"

namespace orsk {

/// An amount beside its icon.
class IconValue final : public Fluent<IconValue, Box> {
public:
    IconValue(Picture picture, std::string_view text, TextStyle style);

    Image& icon;
    Label& label;

    IconValue& Set(Picture picture, std::string_view text);
    IconValue& SetAmount(int amount) { return label.SetText(ToText(amount)), *this; }
};

IconValue& AddIconValue(Object& parent, std::string name, Picture picture = {}, std::string_view text = "0",
                        TextStyle style = TextStyle::Strong);
/// The same on a dark capsule, for a wallet. Give it an `AddPlusButton` to lead to the shop.
IconValue& AddCounter(Object& parent, std::string name, Picture picture, std::string_view text = "0");
ToneButton& AddPlusButton(Object& parent, std::string name);

/// A glossy bar in a dark groove, with a text over it if wanted. It spans its parent's width unless given one.
class ProgressBar final : public Fluent<ProgressBar> {
public:
    explicit ProgressBar(Color colour);

    Label& label;
    Color fillColor;
    /// A pale part that reaches to this share from behind the fill: damage just taken, or a gain to come.
    float trail = 0;

    float Value() const { return value; }
    /// From 0 to 1. Free enough for every frame.
    ProgressBar& SetValue(float share) { return value = share > 0 ? Min(share, 1) : 0, *this; }
    /// Also writes "3/10".
    ProgressBar& SetProgress(int done, int total);

private:
    void Draw(DrawList& list) const override;

    float value = 0;
};

ProgressBar& AddProgressBar(Object& parent, std::string name, Tone tone = Tone::Confirm);

/// A row of stars, of which the first few are earned.
class Stars final : public Fluent<Stars> {
public:
    Stars(int total, float starSize);

    Stars& SetEarned(int earned);
    Image& Star(int index) const { return *object.Child(index).Get<Image>(); }
};

/// A size of 0 is the theme's icon size.
Stars& AddStars(Object& parent, std::string name, int total = 3, float starSize = 0);

/// A throbbing dot on the top right corner of its parent: something waits there.
class RedDot final : public Fluent<RedDot> {
public:
    RedDot();

    /// "!" at first.
    Label& label;

private:
    void Draw(DrawList& list) const override;
};

RedDot& AddRedDot(Object& parent, std::string name = "RedDot");

} // namespace orsk
