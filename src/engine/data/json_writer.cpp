/*
 * Appends JSON straight to one string while the caller's transfer function drives the Archive
 * calls. Records and lists open and close with brackets; fields and items first go through
 * Separate, which sets the comma and line break before the value is written. All layout rests on
 * two shared fields: depth, and a flag that says whether the newest bracket still has nothing in
 * it.
 */
#include "engine/data/json.h"

#include <charconv>
#include <cmath>

namespace orsk {
namespace {

/// Writes straight to text, with no tree in between: the game saves at every kill while a quest counts them.
class JsonWriter final : public Archive {
public:
    explicit JsonWriter(JsonStyle style) : Archive(false), indented(style == JsonStyle::Indented) {}

    std::string text;

    void Fail(const std::string& /*message*/) override {}
    Shape Peek() const override { return Shape::Null; }
    std::vector<std::string> Keys() const override { return {}; }

    void Null() override { text += "null"; }
    void Value(bool& value) override { text += value ? "true" : "false"; }
    void Value(std::int64_t& value) override { Number(value); }
    void Value(float& value) override { Real(value); }
    void Value(double& value) override { Real(value); }
    void Value(std::string& value) override { Quote(value); }

    void Enumerator(int& value, std::span<const std::string_view> names) override {
        // A negative value wraps to a huge index and so fails the range check; like a value whose
        // name is blank, it is written as a number instead.
        const auto index = static_cast<std::size_t>(value);
        index < names.size() && !names[index].empty() ? Quote(names[index]) : Number(value);
    }

    void Reference(const Asset*& asset, bool (* /*fits*/)(const Asset&)) override {
        asset ? Quote(asset->AssetName()) : Null();
    }

    bool BeginRecord() override { return Open('{'); }
    void EndRecord() override { Close('}'); }
    bool BeginList(std::size_t& /*size*/) override { return Open('['); }
    void EndList() override { Close(']'); }
    void EnterItem(std::size_t /*index*/) override { Separate(); }
    void Leave() override {}

    bool EnterField(std::string_view key, bool /*required*/) override {
        Separate();
        Quote(key);
        text += indented ? ": " : ":";
        return true;
    }

private:
    bool Open(char bracket) {
        text += bracket;
        ++depth;
        // One flag serves every nesting level: Separate has already marked the outer container as
        // filled before an inner one opens.
        empty = true;
        return true;
    }

    void Close(char bracket) {
        --depth;
        // An empty container closes on the same line, as "{}". The flag is cleared either way,
        // because the enclosing container now holds at least this one.
        if (!std::exchange(empty, false)) {
            BreakLine();
        }
        text += bracket;
    }

    void Separate() {
        if (!std::exchange(empty, false)) {
            text += ',';
        }
        BreakLine();
    }

    void BreakLine() {
        if (indented) {
            text.append("\n").append(depth * 4, ' ');
        }
    }

    template <class T> void Number(T value) {
        // The longest output is a double in shortest round-trip form, at most 24 characters, so
        // the conversion cannot run out of room and its error code is not read.
        char digits[32];
        text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    }

    // JSON has no literal for infinity or NaN, so these go out as quoted text.
    template <class T> void Real(T value) { std::isfinite(value) ? Number(value) : Quote(ToText(value)); }

    /// Malformed UTF-8 is replaced, because the reader would refuse the whole text over it.
    void Quote(std::string_view value) {
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
        text += '"';
        while (true) {
            // Copies a whole run of plain characters at once, then handles the one that stopped
            // it. Bytes from 0x80 up also stop the run, so that multi-byte characters pass through
            // TakeCharacter.
            const std::size_t plain = std::ranges::find_if_not(value, isPlain) - value.begin();
            text += value.substr(0, plain);
            value.remove_prefix(plain);
            if (value.empty()) {
                break;
            }
            if (const char32_t character = TakeCharacter(value); character < ' ') {
                text.append(character < 16 ? "\\u000" : "\\u001") += "0123456789abcdef"[character & 15];
            } else {
                text += character < 0x80 ? "\\" : "";
                AppendCharacter(text, character);
            }
        }
        text += '"';
    }

    bool indented;
    bool empty = true;
    std::size_t depth = 0;
};

} // namespace

std::string WriteJson(const std::function<void(Archive&)>& transfer, JsonStyle style) {
    JsonWriter writer(style);
    transfer(writer);
    // A member is not moved implicitly on return, so without the move the whole text would be
    // copied.
    return std::move(writer.text);
}

} // namespace orsk
