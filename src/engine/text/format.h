#pragma once

#include "engine/base/enum_names.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orsk {

struct Vec2;
struct Vec3;
class DateTime;

/// One argument of `Format`. It borrows its value, so it lives only as long as the call.
class FormatArgument {
public:
    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const char* value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(std::same_as<bool> auto value) : text(value ? "True" : "False") {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArgument(T value) : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)) {}
    FormatArgument(float value) : kind(Kind::Single), real(value) {}
    FormatArgument(double value) : kind(Kind::Double), real(value) {}
    FormatArgument(const Vec2& value) : kind(Kind::Vector2), record(&value) {}
    FormatArgument(const Vec3& value) : kind(Kind::Vector3), record(&value) {}
    FormatArgument(const DateTime& value) : kind(Kind::Instant), record(&value) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArgument(Enum value) : text(EnumName(value)), integer(static_cast<std::int64_t>(value)) {
        kind = text.empty() ? Kind::Integer : Kind::Text;
    }

    void AppendTo(std::string& out, std::string_view style) const;

private:
    enum class Kind { Text, Integer, Single, Double, Vector2, Vector3, Instant };

    Kind kind = Kind::Text;
    std::string_view text;
    std::int64_t integer = 0;
    double real = 0;
    const void* record = nullptr;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills `{0}`, `{1:style}`... in `pattern`, the same in every locale. A slot without an argument stays as written.
///
/// | style | 1234.5f, 7 | |
/// |---|---|---|
/// | none | 1234.5, 7 | at most 7 significant digits |
/// | `D2`, `00` | 1235, 07 | at least that many digits; ties round away from zero |
/// | `F1`, `0.0` | 1234.5, 7.0 | exactly that many decimals |
/// | `0.##`, `0.##%` | 1234.5, 7 | at most that many; `%` multiplies by 100 |
/// | `N0` | 1,235, 7 | grouped by thousands |
///
/// A bool prints as True or False, an enumerator by name, and an instant by `DateTime::ToString`.
template <class... Args> std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

inline std::string ToText(const FormatArgument& value, std::string_view style = {}) {
    std::string text;
    value.AppendTo(text, style);
    return text;
}

} // namespace orsk
