#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

// Enumerator names, read from the compiler's own signature text, so that an `enum class` needs no table to be
// printed, saved or named in content. Its values must count up from 0 or 1 with no gap wider than one.

namespace orsk {
namespace detail {

template <auto Value> consteval std::string_view SpelledEnumerator() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":) ") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class Enum, std::size_t Index = 0> consteval std::size_t EnumExtent() {
    if constexpr (SpelledEnumerator<static_cast<Enum>(Index)>().empty() &&
                  SpelledEnumerator<static_cast<Enum>(Index + 1)>().empty()) {
        return Index;
    } else {
        return EnumExtent<Enum, Index + 1>();
    }
}

template <class Enum>
inline constexpr auto enumNames = []<std::size_t... Index>(std::index_sequence<Index...>) {
    return std::array<std::string_view, sizeof...(Index)>{SpelledEnumerator<static_cast<Enum>(Index)>()...};
}(std::make_index_sequence<EnumExtent<Enum>()>());

} // namespace detail

/// The names indexed by value; a gap has an empty name.
template <class Enum> constexpr std::span<const std::string_view> EnumNames() { return detail::enumNames<Enum>; }

template <class Enum> constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view();
}

template <class Enum> constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; index < EnumNames<Enum>().size(); ++index) {
        if (!name.empty() && EnumNames<Enum>()[index] == name) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

/// Every enumerator of a gapless enumeration, in order.
template <class Enum> constexpr auto EnumValues() {
    std::array<Enum, detail::enumNames<Enum>.size()> values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        values[index] = static_cast<Enum>(index);
    }
    return values;
}

} // namespace orsk
