/*
 * Converts colours from and to text; names are matched exactly, in lower case, and `ToHex` writes
 * digits even for a named colour.
 */
#include "engine/math/color.h"

#include <charconv>
#include <fmt/core.h>
#include <utility>

namespace orsk {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> named[] = {
        {"white", White}, {"black", Black},   {"clear", Clear},     {"gray", Gray},
        {"grey", Gray},   {"red", Red},       {"green", Green},     {"blue", Blue},
        {"cyan", Cyan},   {"yellow", Yellow}, {"magenta", Magenta}, {"orange", Hex(0xFFA500)},
    };
    for (const auto& [name, color] : named) {
        if (text == name) {
            return color;
        }
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so `end` is reached only if
    // all are. Eight digits just fill 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, float(bits & 255) / 255);
}

std::string Color::ToHex() const {
    // Gray's 0.5 becomes 127.5, which rounds to 128, or "80".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace orsk
