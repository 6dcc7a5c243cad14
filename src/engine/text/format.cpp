/*
 * Fills the slots of a pattern with arguments. `FormatList` finds each slot and hands its style to
 * `AppendTo`, which copies text as it is and sends numbers to `AppendNumber`. There a number is a
 * string of decimal digits plus the place of its point, so a percentage only moves the point, and
 * rounding and padding work on characters. Vectors come back through `Format` for their parts.
 */
#include "engine/text/format.h"

#include "engine/math/vector.h"
#include "engine/text/strings.h"
#include "engine/time/date_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>

namespace orsk {
namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;
// Caps the count in the `D`, `F` and `N` styles, and bounds the decimals when there is no style.
constexpr int MostPlaces = 40;

struct NumberStyle {
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = MostPlaces;
    bool percent = false;
    bool grouped = false;

    explicit NumberStyle(std::string_view style) {
        if (style.empty()) {
            return;
        }
        // A letter without a number counts as 0, so `F` alone shows no decimals.
        const int count = Clamp(ParseInt(style.substr(1)).value_or(0), 0, MostPlaces);
        if (style[0] == 'D') {
            leastWhole = Max(count, 1);
            mostDecimals = 0;
        } else if (style[0] == 'F' || style[0] == 'N') {
            leastDecimals = mostDecimals = count;
            grouped = style[0] == 'N';
        } else {
            // Zeros are digits that must appear and `#` marks optional ones: `0.0##` asks for one
            // whole digit and one to three decimals. Without a point the search stops at the end,
            // which leaves no decimals.
            const std::size_t point = std::min(style.find('.'), style.size());
            leastWhole = Max(static_cast<int>(std::ranges::count(style.substr(0, point), '0')), 1);
            leastDecimals = static_cast<int>(std::ranges::count(style.substr(point), '0'));
            mostDecimals = leastDecimals + static_cast<int>(std::ranges::count(style.substr(point), '#'));
            percent = style.ends_with('%');
        }
    }
};

/// A number as decimal digits. Rounding these, not the binary value, makes 2.675f show as "2.68".
struct Decimal {
    bool negative = false;
    std::string digits;
    /// How many of the digits stand before the point; may lie outside them.
    int point = 0;

    // The minus is cut from the text instead of negating the value, because the lowest 64-bit
    // integer has no positive counterpart.
    explicit Decimal(std::int64_t value) : negative(value < 0) {
        digits = std::string_view(fmt::format_int(value).c_str()).substr(negative ? 1 : 0);
        point = Count(digits);
    }

    // Reads the digits and the exponent out of scientific notation. With 7 significant digits
    // 0.00123 is written `1.230000e-03`, which gives the digits 1230000 and a point of 1 - 3 = -2.
    Decimal(double value, int significant) : negative(value < 0) {
        std::array<char, 64> buffer{};
        const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                           std::chars_format::scientific, significant - 1);
        const std::string_view text(buffer.data(), written.ptr);
        const std::size_t exponent = text.find('e');
        digits.assign(1, text[0]);
        if (exponent > 2) {
            digits.append(text.substr(2, exponent - 2));
        }
        point = 1 + ParseInt(text.substr(exponent + 1)).value_or(0);
    }

    // Positions outside the stored digits read as zero, which supplies both leading and trailing
    // padding.
    char At(int index) const { return index >= 0 && index < Count(digits) ? digits[index] : '0'; }

    // Rounds half away from zero, looking only at the first dropped digit. For 2.675 at two
    // decimals the digits are 2675000 and `kept` is 3; the 5 there turns 267 into 268.
    void Round(int decimals) {
        const int kept = point + decimals;
        const bool up = At(kept) >= '5';
        digits.resize(Clamp(kept, 0, Count(digits)));
        if (!up) {
            return;
        }
        // A carry removes the nines it passes, as `At` supplies the zeros. If none are left the
        // number grows by a place: 9.99 at one decimal becomes the digit 1 with the point at 2, or
        // 10.
        while (digits.ends_with('9')) {
            digits.pop_back();
        }
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

void AppendNumber(std::string& out, Decimal number, const NumberStyle& style) {
    number.point += style.percent ? 2 : 0;
    number.Round(style.mostDecimals);
    // If all digits are zero the search gives `npos`, and adding 1 wraps to 0, so the string is
    // emptied.
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (number.digits.empty()) {
        // Without this a zero percentage, whose point has moved to 3, would print as 000%. A
        // negative number that rounds to zero also loses its sign here.
        number.point = 0;
    } else if (number.negative) {
        out += '-';
    }
    // `place` counts down to the units. With `D2`, 7 has its point at 1, so place 2 reads index
    // -1, a zero, and place 1 reads the 7. Commas follow places 4, 7 and so on.
    for (int place = Max(number.point, style.leastWhole); place > 0; --place) {
        out += number.At(number.point - place);
        if (style.grouped && place > 1 && place % 3 == 1) {
            out += ',';
        }
    }
    const int decimals = Max(Count(number.digits) - number.point, style.leastDecimals);
    out += decimals > 0 ? "." : "";
    for (int place = 0; place < decimals; ++place) {
        out += number.At(number.point + place);
    }
    out += style.percent ? "%" : "";
}

void AppendReal(std::string& out, double value, int significant, std::string_view style) {
    // These have no exponent for `Decimal` to find, so they are written here whatever the style.
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else {
        AppendNumber(out, Decimal(value, significant), NumberStyle(style));
    }
}

} // namespace

void FormatArgument::AppendTo(std::string& out, std::string_view style) const {
    switch (kind) {
    case Kind::Text: out += text; break;
    case Kind::Integer: AppendNumber(out, Decimal(integer), NumberStyle(style)); break;
    case Kind::Single: AppendReal(out, real, SingleDigits, style); break;
    case Kind::Double: AppendReal(out, real, DoubleDigits, style); break;
    case Kind::Vector2: {
        const auto* v = static_cast<const Vec2*>(record);
        out += Format("({0:F2}, {1:F2})", v->x, v->y);
        break;
    }
    case Kind::Vector3: {
        const auto* v = static_cast<const Vec3*>(record);
        out += Format("({0:F2}, {1:F2}, {2:F2})", v->x, v->y, v->z);
        break;
    }
    case Kind::Instant:
        out += static_cast<const DateTime*>(record)->ToString(style.empty() ? DateTime::Readable : style);
        break;
    }
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string out;
    while (true) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = pattern.find('}', open);
        // Also ends the loop when there is no opening brace, since a search from `npos` finds
        // nothing.
        if (close == std::string_view::npos) {
            return out.append(pattern);
        }
        out += pattern.substr(0, open);
        const std::string_view slot = pattern.substr(open + 1, close - open - 1);
        const std::size_t colon = slot.find(':');
        const int index = ParseInt(slot.substr(0, colon)).value_or(-1);
        if (index >= 0 && index < Count(arguments)) {
            arguments.begin()[index].AppendTo(out, colon == std::string_view::npos ? "" : slot.substr(colon + 1));
            pattern.remove_prefix(close + 1);
        } else {
            // Only the brace is copied, so a slot further on is still seen: `{x {0}` keeps `{x `
            // and fills `{0}`.
            out += '{';
            pattern.remove_prefix(open + 1);
        }
    }
}

} // namespace orsk
