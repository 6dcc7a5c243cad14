/*
 * A plain colour value with its constants and arithmetic, nearly all usable at compile time. The
 * operations work channel by channel and, apart from `Lerp`, which limits `t`, do no clamping, so
 * results can leave the range from 0 to 1 until `ToHex` clamps them.
 */
#pragma once

#include "engine/math/scalar.h"

#include <optional>
#include <string>
#include <string_view>

namespace orsk {

/// An sRGB colour with straight alpha, each channel from 0 to 1. The default is white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, because `Color` is incomplete inside its own body; the values follow the
    // struct.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    /// `Color::Hex(0xE3B653)`
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xE3B653 gives 227, 182 and 83, each divided by 255. Bits above the lowest 24 are
        // ignored.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Reads "#RRGGBB", "#RRGGBBAA" or a plain name such as "white".
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBBAA"
    std::string ToHex() const;

    constexpr bool operator==(const Color&) const = default;
    // Alpha is multiplied too, so white changes nothing and `Clear` wipes out everything.
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};

// Colour and alpha blend independently: halfway from `White` to `Clear` is 0.5 in all four
// channels, a half-transparent grey.
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

} // namespace orsk
