#pragma once

#include "engine/ui/button.h"

namespace orsk {

/// A control that takes typed text from a tap on it until Enter, Escape or a tap elsewhere.
class TextField : public Fluent<TextField, Control> {
public:
    enum class Accepts { Line, Lines, Integer, Decimal };

    TextField();

    /// Shows the text; its builder styles it.
    Label& label;
    /// Shown while there is no text.
    Label& placeholder;

    Event<const std::string&> OnChanged;
    /// On Enter, before `OnEndEdit`.
    Event<const std::string&> OnSubmit;
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return text; }
    TextField& SetText(std::string_view content, Notify notify = Notify::Yes);
    std::string ShownText() const override { return text; }
    /// As `TextLength` counts; 0 is no limit.
    TextField& LimitedTo(int length) { return limit = length, *this; }
    TextField& Accepting(Accepts kind);

    bool IsFocused() const { return focused; }
    void Focus();
    void EndEdit();

private:
    /// The caret draws itself after the text.
    class Caret;

    void Update() override;
    void Disabled() override { EndEdit(); }
    void Type(std::string_view typed);
    bool Allows(char32_t character, const std::string& before) const;

    std::string text;
    Accepts accepts = Accepts::Line;
    int limit = 0;
    bool focused = false;
};

} // namespace orsk
