/*
 * Turns pointer events into a pressed look, into clicks and into a switch. A control tracks the
 * left button and changes the draw list's transform and tint before it draws. A button runs its
 * actions in a fixed order: the shared event, the authored actions, then the added ones. A toggle
 * flips its state and tells its listeners.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"

namespace orsk {
namespace {

constexpr float PressedScale = 0.95f;
constexpr Color PressedTint = Color::White.Shaded(0.9f);
constexpr Color UnavailableTint = Color::White.Shaded(0.6f);

} // namespace

Control::Control() : Box({.top = Color::Clear}) {
    hidesWhenDisabled = false;
    // Pressing another button ends the pressed state.
    Pointer().OnDown.Add(*this, [this](const PointerEvent& event) { pressed = event.button == MouseButton::Left; });
    Pointer().OnUp.Add(*this, [this] { pressed = false; });
}

void Control::ShowState(DrawList& list) const {
    if (showsState && IsPressed()) {
        const Vec2 center = DrawnRect().Center();
        // Scales about the centre: a centre at 100 goes to 100 * 0.95 + 5, which is 100 again.
        list.transform = list.transform * Affine::Place(center * (1 - PressedScale), 0, {PressedScale, PressedScale});
        list.tint = list.tint * PressedTint;
    } else if (showsState && !IsInteractable()) {
        list.tint = list.tint * UnavailableTint;
    }
}

void Control::Draw(DrawList& list) const {
    ShowState(list);
    Box::Draw(list);
}

Button::Button() {
    Pointer().OnClick.Add(*this, [this](const PointerEvent& event) {
        if (event.button == MouseButton::Left) {
            Click();
        }
    });
}

Button& Button::Shows(Object& target) {
    return Does(target, [&target] { target.SetActive(true); });
}

Button& Button::Hides(Object& target) {
    return Does(target, [&target] { target.SetActive(false); });
}

void Button::Click() {
    // A button without actions of either kind stays silent.
    if (!clickSound.empty() && HasActions()) {
        Audio::Play(clickSound);
    }
    // An authored action that re-dresses the button must not have this very tap run the new actions.
    const Event<> added = OnClick;
    OnAnyClick(*this);
    if (authoredEnabled) {
        authored();
    }
    added();
}

// Labels without text are passed over, so an empty one does not hide the text of a later one.
std::string Button::ShownText() const {
    for (const Label& label : object.GetAllInChildren<Label>()) {
        if (!label.Text().empty()) {
            return label.ShownText();
        }
    }
    return {};
}

Toggle::Toggle() {
    Pointer().OnClick.Add(*this, [this](const PointerEvent& event) {
        if (event.button == MouseButton::Left) {
            SetOn(!isOn);
        }
    });
}

Toggle& Toggle::SetOn(bool on, Notify notify) {
    // The state is stored before the event is raised, so listeners that ask `IsOn` get the new
    // value. Setting the same state again raises nothing.
    if (std::exchange(isOn, on) != on && notify == Notify::Yes) {
        OnChanged(on);
    }
    return *this;
}

} // namespace orsk
