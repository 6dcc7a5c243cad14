#pragma once

#include "engine/ui/graphics.h"

namespace orsk {

/// Base of the widgets that a player operates: a box, transparent at first, that knows when it is pressed.
///
/// One that is not interactable looks unavailable; one that is disabled looks as usual. Neither answers.
class Control : public Box {
public:
    /// Whether it gives under a press, and dims when it is not interactable.
    bool showsState = true;

    bool IsPressed() const { return pressed && Answers(); }

protected:
    Control();
    /// Shrinks or dims what is drawn from here on, as its state asks.
    void ShowState(DrawList& list) const;
    void Draw(DrawList& list) const override;

private:
    bool pressed = false;
};

/// A control that does something when it is tapped.
class Button : public Fluent<Button, Control> {
public:
    Button();

    /// What its builder wired; these run first, and `OnClick.Clear()` spares them.
    Event<> authored;
    bool authoredEnabled = true;
    /// The actions that are added and removed while the game runs.
    Event<> OnClick;
    /// The tag of the sound that it makes; empty for none.
    std::string clickSound;

    /// Raised before the button's own actions.
    static inline StaticEvent<Button&> OnAnyClick;

    /// Adds an authored action: a method of `owner`, or a closure that lives as long as `owner`.
    template <class Owner, class Action> Button& Does(Owner& owner, Action action) {
        authored.Add(owner, std::move(action));
        return *this;
    }
    /// Adds a closure that lives as long as the button.
    template <class Closure> Button& Does(Closure closure) { return Does(*this, std::move(closure)); }
    /// Authored actions that switch an object on or off.
    Button& Shows(Object& target);
    Button& Hides(Object& target);

    bool HasActions() const { return !authored.IsEmpty() || !OnClick.IsEmpty(); }
    /// Runs its actions as a tap does, but whether or not it is interactable.
    void Click();
    /// The first label among its children.
    Label* Caption() const { return object.GetInChildren<Label>(Hidden::Include); }
    std::string ShownText() const override;
};

/// A control that each tap switches on or off.
class Toggle : public Fluent<Toggle, Control> {
public:
    Toggle();

    Event<bool> OnChanged;

    bool IsOn() const { return isOn; }
    Toggle& SetOn(bool on, Notify notify = Notify::Yes);

private:
    bool isOn = false;
};

/// An invisible button around whatever is put in it.
inline Button& AddTapArea(Object& parent, std::string name) { return AddWidget<Button>(parent, std::move(name)); }

} // namespace orsk
