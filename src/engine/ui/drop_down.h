#pragma once

#include "engine/ui/button.h"

namespace orsk {

/// A button that opens a list of options over everything else, and shows the chosen one in its caption.
class DropDown : public Fluent<DropDown, Button> {
public:
    DropDown();

    /// With the index chosen.
    Event<int> OnChanged;

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the index if it can, and does not notify.
    DropDown& SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    DropDown& SetValue(int index, Notify notify = Notify::Yes);

    bool IsOpen() const { return popup && !popup->IsDoomed(); }
    void Close();

protected:
    /// Dresses the open list, and returns the widget that takes its options.
    virtual Widget& BuildList(Box& frame) = 0;
    virtual Button& BuildOption(Widget& list, const std::string& text, bool chosen) = 0;

private:
    void Disabled() override { Close(); }
    void Open();

    std::vector<std::string> options;
    int value = 0;
    Ref<Widget> popup;
};

} // namespace orsk
