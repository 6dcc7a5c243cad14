/*
 * Builds a list of options on a canvas of its own when the button is clicked, and takes it down on
 * a choice, on a tap outside or when disabled. Choosing goes through `SetValue`, which keeps
 * index, caption and event in step.
 */
#include "engine/ui/drop_down.h"

#include "engine/ui/canvas.h"

namespace orsk {
namespace {

constexpr int AboveEverything = 10'000;

} // namespace

DropDown::DropDown() { Does(*this, &DropDown::Open); }

DropDown& DropDown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    return SetValue(value, Notify::No);
}

DropDown& DropDown::SetValue(int index, Notify notify) {
    // Without options the index becomes 0, which is why the caption checks for an empty list
    // before it looks one up.
    index = Clamp(index, 0, Max(Count(options) - 1, 0));
    if (Label* caption = Caption()) {
        caption->SetText(options.empty() ? std::string() : options[index]);
    }
    if (std::exchange(value, index) != index && notify == Notify::Yes) {
        OnChanged(index);
    }
    return *this;
}

void DropDown::Close() {
    if (popup) {
        popup->object.Destroy();
    }
}

void DropDown::Open() {
    Close();
    Canvas& canvas = NewCanvas("DropDownList", AboveEverything);
    popup = canvas;
    AddTapArea(canvas, "Outside").Bleed().Does(*this, &DropDown::Close);

    // It opens towards the side with more room.
    const Rect own = CanvasRect();
    const Rect safe = canvas.CanvasRect();
    // In a safe area from 0 to 1080, a button centred at 800 with its bottom edge at 780 opens
    // downwards, at most 780 high.
    const bool down = own.Center().y > safe.Center().y;
    const Vec2 edge{own.Center().x, down ? own.min.y : own.max.y};
    Box& frame = AddBox(canvas, "Frame").CenteredAt(Anchor::Center, edge - safe.Center()).Width(own.Width());
    frame.AtMost(Infinity, down ? edge.y - safe.min.y : safe.max.y - edge.y);
    frame.SetPivot(down ? Anchor::Top : Anchor::Bottom);

    Widget& list = BuildList(frame);
    for (int i = 0; i < Count(options); ++i) {
        // Closes first, so that a listener which opens a list again does not have it closed here.
        BuildOption(list, options[i], i == value).Does(*this, [this, i] {
            Close();
            SetValue(i);
        });
    }
}

} // namespace orsk
