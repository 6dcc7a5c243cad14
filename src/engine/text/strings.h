#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. Case is changed and ignored for ASCII letters only.

namespace orsk {

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
std::string Replace(std::string_view text, std::string_view part, std::string_view replacement);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// The whole text, less surrounding blanks, must be the number, and it must fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// A version's numbers, to be compared as a list: "1.10" is later than "1.9", and the same as "1.10.0".
std::optional<std::vector<int>> ParseVersion(std::string_view text);

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Removes and returns the first character of a non-empty text. A malformed byte reads as `ReplacementCharacter`.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
/// The length by which limits on typed text are counted: UTF-16 units.
int TextLength(std::string_view text);
/// The longest start of `text` within `length`, never cut inside a character.
std::string_view TextPrefix(std::string_view text, int length);

} // namespace orsk
