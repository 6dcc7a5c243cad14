#pragma once

#include "engine/draw/draw_list.h"
#include "engine/ui/widget.h"

namespace orsk {

/// A rounded box, with its gradient, border and shadow.
class Box : public Fluent<Box> {
public:
    explicit Box(const BoxPaint& look = {});

    BoxPaint paint;

protected:
    void Draw(DrawList& list) const override;
};

/// A sprite. Without one it draws nothing; without a size it has the sprite's own.
class Image : public Fluent<Image> {
public:
    explicit Image(const Sprite* picture = nullptr);

    /// Its tint multiplies the widget's colour.
    SpritePaint paint;

    const Sprite* GetSprite() const;
    Image& SetSprite(const Sprite* picture);
    /// By a name that the code relies on.
    Image& SetSprite(std::string_view name);
    Image& SetFit(SpriteFit fit) { return paint.fit = fit, *this; }
    Image& SetGrey(bool grey) { return paint.grey = grey ? 1 : 0, *this; }
    float FillAmount() const { return paint.fill; }
    Image& SetFillAmount(float share) { return paint.fill = Clamp01(share), *this; }
    Image& FillingFrom(FillFrom side) { return paint.fillFrom = side, *this; }

protected:
    float Measure(Direction axis) const override;
    void Draw(DrawList& list) const override;

private:
    Ref<const Sprite> sprite;
};

/// A text. It asks for the room that the text takes; given less, it wraps or shrinks as its format says.
class Label : public Fluent<Label> {
public:
    explicit Label(std::string_view content = {}, const TextFormat& textFormat = {});

    /// Its colour is the widget's.
    TextPaint paint;

    const std::string& Text() const { return text; }
    /// Costs nothing when the text is the same.
    Label& SetText(std::string_view content);
    template <class First, class... Rest>
    Label& SetText(std::string_view pattern, const First& first, const Rest&... rest) {
        return SetText(Format(pattern, first, rest...));
    }
    std::string ShownText() const override;

    const TextFormat& GetFormat() const { return format; }
    TextFormat& EditFormat();
    Label& FontSize(float fontSize);
    Label& AlignLeft() { return EditFormat().align = TextAlign::Left, *this; }
    Label& AlignRight() { return EditFormat().align = TextAlign::Right, *this; }
    Label& AlignTop() { return EditFormat().anchor = TextAnchor::Top, *this; }
    Label& Wrapping(bool on = true) { return EditFormat().wrap = on, *this; }
    /// Shows tags as they are written: for anything typed or received.
    Label& Literal() { return EditFormat().literal = true, *this; }

    /// The characters as placed in its rectangle at the last layout.
    const TextLayout& Lines() const;

protected:
    float Measure(Direction axis) const override;
    bool Yields() const override { return true; }
    void Draw(DrawList& list) const override;

private:
    std::string text;
    TextFormat format;
    mutable TextLayout lines;
    /// The box that `lines` were made for; nothing when they are out of date.
    mutable std::optional<Vec2> linesBox;
};

inline Box& AddBox(Object& parent, std::string name, const BoxPaint& paint = {}) {
    return AddWidget<Box>(parent, std::move(name), paint);
}
inline Image& AddImage(Object& parent, std::string name, const Sprite* sprite = nullptr) {
    return AddWidget<Image>(parent, std::move(name), sprite);
}
inline Image& AddImage(Object& parent, std::string name, std::string_view sprite) {
    return AddImage(parent, std::move(name)).SetSprite(sprite);
}

} // namespace orsk
