/*
 * Makes tweens of single widget properties. Change binds a getter and a setter to the widget and
 * hands them to Tween::Value together with its object; Jump alone works on the object's position
 * instead.
 */
#include "engine/ui/widget_tween.h"

#include "engine/ui/graphics.h"

namespace orsk {
namespace {

template <class W, class T, class Get, class Set> Tween Change(W& widget, Get get, Set set, T to, float seconds) {
    // std::invoke takes member functions and lambdas alike. The widget is captured by reference,
    // so it must still exist whenever the tween reads or writes.
    const auto read = [&widget, get] { return std::invoke(get, widget); };
    const auto write = [&widget, set](T value) { std::invoke(set, widget, value); };
    return Tween::Value(widget.object, read, write, to, seconds);
}

} // namespace

Tween WidgetTween::Fade(Widget& widget, float opacity, float seconds) {
    return Change(widget, &Widget::Opacity, &Widget::SetOpacity, opacity, seconds);
}

Tween WidgetTween::Alpha(Widget& widget, float alpha, float seconds) {
    return Change(widget, [](const Widget& faded) { return faded.GetColor().a; }, &Widget::SetAlpha, alpha, seconds);
}

Tween WidgetTween::Recolor(Widget& widget, Color to, float seconds) {
    return Change(widget, &Widget::GetColor, &Widget::SetColor, to, seconds);
}

Tween WidgetTween::Fill(Image& image, float share, float seconds) {
    return Change(image, &Image::FillAmount, &Image::SetFillAmount, share, seconds);
}

Tween WidgetTween::Resize(Widget& widget, Vec2 size, float seconds) {
    // Reads the settled size, not the wanted one, so a widget that fits its content starts from
    // its real size instead of -1.
    return Change(widget, &Widget::Size, &Widget::SetSize, size, seconds);
}

Tween WidgetTween::Slide(Widget& widget, Vec2 offset, float seconds) {
    return Change(widget, &Widget::Offset, &Widget::SetOffset, offset, seconds);
}

Tween WidgetTween::Slide(Widget& widget, Direction axis, float offset, float seconds) {
    const auto get = [axis](const Widget& moved) { return Along(moved.Offset(), axis); };
    const auto set = [axis](Widget& moved, float value) {
        // Fetches the offset anew at each write, so a second tween can move the other axis
        // meanwhile: {30, 5} with x set to 40 becomes {40, 5}.
        Vec2 whole = moved.Offset();
        Along(whole, axis) = value;
        moved.SetOffset(whole);
    };
    return Change(widget, get, set, offset, seconds);
}

Tween WidgetTween::Jump(Widget& widget, Vec2 offset, float height, int hops, float seconds) {
    // JumpLocal wants a position, so the change of offset is added to the present one: at 110 with
    // offset 10, a wanted 50 leads to 150. Offset() settles the layout, so it has to run before
    // the position is read.
    const Vec3 way = Vec3::FromXY(offset - widget.Offset());
    return Tween::JumpLocal(widget, widget.object.LocalPosition() + way, height, hops, seconds);
}

} // namespace orsk
