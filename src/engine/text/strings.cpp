/*
 * Offers text helpers that do not depend on the locale. Case changes, trimming and number parsing
 * know only ASCII, while `TakeCharacter` and `AppendCharacter` read and write UTF-8. `TextLength`
 * and `TextPrefix` walk the text with `TakeCharacter` but count in UTF-16 units.
 */
#include "engine/text/strings.h"

#include <bit>
#include <charconv>

namespace orsk {
namespace {

// Bytes outside the 26 letters pass unchanged, among them the bytes of multi-byte characters.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= from && c < from + 26) {
            c = static_cast<char>(c - from + to);
        }
    }
    return shifted;
}

template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` does not accept a leading plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must fill the trimmed text, so `12a`, an empty text and a value out of range all
    // give nothing.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

int Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// An empty `part` leaves the text as it is; it would match at 0 forever. Replacements are not
// searched again.
std::string Replace(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    for (std::size_t at = 0; !part.empty() && (at = text.find(part)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return result.append(text);
}

// Gives one part more than there are separators, so an empty text yields a single empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        text.append(&part == parts.data() ? "" : separator).append(part);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

// Trailing zeros are dropped, so that 1.2 and 1.2.0 give equal lists and 0 gives an empty one. An
// empty part, as in `1..2`, fails the parse.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : Split(text, '.')) {
        const std::optional<int> number = ParseInt(part);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0) {
        numbers.pop_back();
    }
    return numbers;
}

// Needs a non-empty text and removes at least one byte, so loops over it end. After a broken
// sequence only the lead byte is gone, and decoding resumes at the next.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // The leading one bits give the length of the sequence: 0xE2 has three, so two bytes follow. A
    // stray continuation byte has one and is refused.
    const std::size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) {
        return ReplacementCharacter;
    }
    // The shift binds first, leaving the payload bits of the lead byte. E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t character = lead & 0x3F >> following;
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) {
            return ReplacementCharacter;
        }
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    // The least value that needs each number of following bytes; a lower one is an overlong
    // encoding.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < smallest[following] || character > 0x10FFFF || surrogate ? ReplacementCharacter : character;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int following = character < 0x800 ? 1 : (character < 0x10000 ? 2 : 3);
    // The shifted mask leaves the length marker in its low byte, and the cast drops the rest. For
    // 0x20AC, 0x3FE0 | 2 becomes 0xE2.
    text += static_cast<char>(0xFF80 >> following | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
}

int TextLength(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        length += Utf16Units(TakeCharacter(text));
    }
    return length;
}

// Never splits a character: one that needs two units when a single unit is left is dropped whole.
// A length of zero or less gives an empty prefix.
std::string_view TextPrefix(std::string_view text, int length) {
    std::size_t kept = 0;
    for (std::string_view rest = text; !rest.empty(); kept = text.size() - rest.size()) {
        if (length -= Utf16Units(TakeCharacter(rest)); length < 0) {
            break;
        }
    }
    return text.substr(0, kept);
}

} // namespace orsk
