/*
 * Edits a UTF-8 string shown by one label, with a second label in its place while it is empty. A
 * click calls Focus, which selects the field and makes it the typist; from then on Update handles
 * the keys and typed text of each frame. Edits go through SetText, which cuts to the limit and
 * raises OnChanged. Focus is given up only in EndEdit, whether by Enter, Escape, a lost selection
 * or disabling.
 */
#include "engine/ui/text_field.h"

#include "engine/text/strings.h"
#include "engine/ui/interface.h"

namespace orsk {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string_view WithoutLastCharacter(std::string_view text) {
    // For "é", the bytes C3 A9, the loop drops A9 and the return drops C3, so no half character is
    // left. Empty text stays empty.
    while (!text.empty() && IsContinuationByte(text.back())) {
        text.remove_suffix(1);
    }
    return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

} // namespace

class TextField::Caret final : public Widget {
public:
    explicit Caret(const TextField& owner) : field(owner) { SetFloating(true); }

private:
    void Draw(DrawList& list) const override {
        // Lit for the first 0.6 of every second.
        if (field.focused && Repeat(Time::RealNow(), 1) < 0.6f) {
            const TextLayout& lines = field.label.Lines();
            const Vec2 foot = field.label.LocalRect().min + lines.End() + Vec2{3, 0};
            list.AddLine(foot - Vec2{0, lines.FontSize() * 0.1f}, foot + Vec2{0, lines.FontSize() * 0.8f}, 3,
                         field.label.GetColor());
        }
    }

    const TextField& field;
};

TextField::TextField()
    : label(AddWidget<Label>(object, "Text").Fill().Literal().AlignLeft()),
      placeholder(AddWidget<Label>(object, "Placeholder").Fill().AlignLeft()) {
    showsState = false;
    SetClips(true);
    AddWidget<Caret>(label, "Caret", *this);
    Pointer().OnClick.Add(*this, &TextField::Focus);
}

TextField& TextField::SetText(std::string_view content, Notify notify) {
    // Copies before `text` is replaced, because `content` may be a view into it, as it is on
    // Backspace.
    const std::string kept(limit > 0 ? TextPrefix(content, limit) : content);
    if (std::exchange(text, kept) != kept) {
        label.SetText(text);
        placeholder.SetActive(text.empty());
        if (notify == Notify::Yes) {
            // Handlers get the local copy, which stays as it is even if one of them sets the text
            // again.
            OnChanged(kept);
        }
    }
    return *this;
}

TextField& TextField::Accepting(Accepts kind) {
    accepts = kind;
    if (kind == Accepts::Lines) {
        label.Wrapping().AlignTop();
        placeholder.Wrapping().AlignTop();
    }
    return *this;
}

void TextField::Focus() {
    if (Answers()) {
        focused = true;
        Interface::Select(this);
        Input::SetTypist(this);
    }
}

void TextField::EndEdit() {
    // Clearing the flag first makes a repeated call return here, so OnEndEdit is raised once for
    // each focus, even if a handler ends the edit again.
    if (!std::exchange(focused, false)) {
        return;
    }
    // Another field may have taken over already.
    if (const auto* next = dynamic_cast<const TextField*>(Interface::Selected()); !next || !next->focused) {
        Input::SetTypist(nullptr);
    }
    OnEndEdit(std::string(text));
}

void TextField::Update() {
    if (!focused) {
        return;
    }
    // Escape keeps what was typed; nothing is restored.
    if (Interface::Selected() != this || !Answers() || Input::KeyDown(Key::Escape)) {
        EndEdit();
        return;
    }
    if (Input::KeyDown(Key::Backspace)) {
        SetText(WithoutLastCharacter(text));
    }
    if (Input::KeyDown(Key::Enter) && accepts == Accepts::Lines) {
        Type("\n");
    } else if (Input::KeyDown(Key::Enter)) {
        OnSubmit(std::string(text));
        EndEdit();
        return;
    }
    if (!Input::TypedText().empty()) {
        Type(Input::TypedText());
    }
}

// Collects the accepted characters in a copy and sets it once, so a long paste raises one
// OnChanged. Each character is judged against those accepted before it: "1.2.3" typed into an
// empty Decimal field becomes "1.23".
void TextField::Type(std::string_view typed) {
    std::string longer = text;
    while (!typed.empty()) {
        if (const char32_t character = TakeCharacter(typed); Allows(character, longer)) {
            AppendCharacter(longer, character);
        }
    }
    SetText(longer);
}

bool TextField::Allows(char32_t character, const std::string& before) const {
    if (accepts == Accepts::Integer || accepts == Accepts::Decimal) {
        // This limits characters, not the whole: "-" alone can stand, so a reader of the number
        // must expect that and empty text. SetText does not come through here.
        return (character >= '0' && character <= '9') || (character == '-' && before.empty()) ||
               (character == '.' && accepts == Accepts::Decimal && !Contains(before, "."));
    }
    const bool control = character < ' ' || character == 0x7F;
    // A newline is below the space too, so it has to be decided before the test for control
    // characters.
    return character == '\n' ? accepts == Accepts::Lines : !control && character != ReplacementCharacter;
}

} // namespace orsk
