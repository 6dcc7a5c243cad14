/*
 * Draws boxes, pictures and text, and measures the last two for the layout. Changes that may
 * affect the size invalidate the layout. A label also keeps its laid-out lines until the text, the
 * format or its box changes.
 */
#include "engine/ui/graphics.h"

#include "engine/draw/sprite.h"

namespace orsk {

Box::Box(const BoxPaint& look) : paint(look) { SetBlocksTaps(true); }

void Box::Draw(DrawList& list) const {
    if (paint.top.a == 0 && !paint.bottom && paint.borderWidth == 0 && paint.shadowColor.a == 0) {
        return;
    }
    // The widget's colour goes through the list's tint, so it reaches fill, border and shadow
    // alike. The old tint is put back for whatever is drawn next.
    const Color inherited = std::exchange(list.tint, list.tint * GetColor());
    list.AddBox(DrawnRect(), paint);
    list.tint = inherited;
}

Image::Image(const Sprite* picture) : sprite(picture) {}

const Sprite* Image::GetSprite() const { return sprite; }

Image& Image::SetSprite(const Sprite* picture) {
    // Only a different picture costs a new layout.
    if (std::exchange(sprite, picture).Get() != picture) {
        InvalidateLayout();
    }
    return *this;
}

Image& Image::SetSprite(std::string_view name) { return SetSprite(&Sprite::Named(name)); }

float Image::Measure(Direction axis) const {
    return Max(sprite ? Along(sprite->size, axis) : 0, Widget::Measure(axis));
}

void Image::Draw(DrawList& list) const {
    if (sprite) {
        SpritePaint tinted = paint;
        tinted.tint = paint.tint * GetColor();
        list.AddSprite(DrawnRect(), *sprite, tinted);
    }
}

Label::Label(std::string_view content, const TextFormat& textFormat) : text(content), format(textFormat) {}

Label& Label::SetText(std::string_view content) {
    if (text != content) {
        text = content;
        linesBox.reset();
        InvalidateLayout();
    }
    return *this;
}

std::string Label::ShownText() const { return format.literal ? text : TextLayout::WithoutTags(text); }

// Drops the lines before the caller makes its change, so make it at once: lines laid out in
// between would keep the old format.
TextFormat& Label::EditFormat() {
    linesBox.reset();
    InvalidateLayout();
    return format;
}

Label& Label::FontSize(float fontSize) {
    EditFormat().size = fontSize;
    // The smallest size may not exceed the size itself: a minimum of 20 drops to 16 with a font
    // size of 16.
    format.minSize = Min(format.minSize, fontSize);
    return *this;
}

const TextLayout& Label::Lines() const {
    // An empty `linesBox` equals no size, so resetting it forces a new layout of the lines.
    if (const Vec2 box = DrawnRect().Size(); linesBox != box) {
        linesBox = box;
        lines.Set(text, format, box);
    }
    return lines;
}

// Rounded up and a little more, so that a text given exactly what it asked for neither wraps nor shrinks.
float Label::Measure(Direction axis) const {
    if (text.empty()) {
        return 0;
    }
    // The height depends on where the lines wrap, so it is measured at the present width; the
    // width is measured without wrapping.
    const float width = axis == Direction::Horizontal ? Infinity : DrawnRect().Width();
    // 41.2 becomes 42, and an exact 42 becomes 43.
    return std::ceil(Along(TextLayout::Measure(text, format, width), axis) + 0.1f);
}

void Label::Draw(DrawList& list) const {
    TextPaint colored = paint;
    colored.color = GetColor();
    // The outline fades with the letters.
    colored.color.a = 1;
    // The opacity was taken out of the colour and goes into the tint instead, so it counts once:
    // 0.5 under a tint of 0.5 gives 0.25.
    const float opacity = std::exchange(list.tint.a, list.tint.a * GetColor().a);
    list.AddText(DrawnRect().min, Lines(), colored);
    list.tint.a = opacity;
}

} // namespace orsk
