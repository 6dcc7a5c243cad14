/*
 * Turns instants and lengths of time, held as ticks, into calendar fields, text and Unix seconds,
 * and back. Parsing and printing both walk a pattern one run of equal letters at a time, and a
 * letter's place in `FieldLetters` is its index in the array of fields. The general `Parse`
 * settles the zone first, then tries fixed patterns through the other `Parse`.
 */
#include "engine/time/date_time.h"

#include "engine/math/scalar.h"
#include "engine/text/strings.h"

#include <array>
#include <chrono>
#include <fmt/core.h>

namespace orsk {
namespace {

constexpr std::int64_t DaysBefore1970 = 719'162;
constexpr std::string_view FieldLetters = "yMdHmsf";
constexpr int FractionDigits = 7;

std::chrono::year_month_day Calendar(DateTime instant) {
    return std::chrono::sys_days(std::chrono::days(instant.Ticks() / TimeSpan::TicksPerDay - DaysBefore1970));
}

/// Removes and returns the run of equal characters that starts `pattern`.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. If one character fills it to the end, the search finds
    // nothing and `substr` takes the rest.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

std::string_view TakeDigits(std::string_view& text, std::size_t most) {
    const std::string_view digits = text.substr(0, Min(text.find_first_not_of("0123456789"), most));
    text.remove_prefix(digits.size());
    return digits;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto limit = static_cast<double>(DateTime::MaxTicks);
    // NaN has no rounded value, so it becomes zero, and clamping comes before rounding so that the
    // result fits the integer.
    return std::isnan(seconds) ? TimeSpan() : TimeSpan(std::llround(Clamp(seconds * TicksPerSecond, -limit, limit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    *this = DateTime((date.time_since_epoch().count() + DaysBefore1970) * TimeSpan::TicksPerDay)
                .AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(DaysBefore1970 * TimeSpan::TicksPerDay).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    TimeSpan offset;
    // The search starts at 11, past the ten characters of the date, so that its dashes are not
    // taken for an offset. "2030-01-31T12:00+02:00" leaves 12:00 and an offset of two hours,
    // giving 10:00 UTC.
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
    } else if (const std::size_t sign = text.find_first_of("+-", 11); sign != std::string_view::npos) {
        const std::optional<DateTime> zone = Parse(text.substr(sign + 1), "HH:mm");
        if (!zone) {
            return std::nullopt;
        }
        offset = text[sign] == '+' ? zone->TimeOfDay() : -zone->TimeOfDay();
        text = text.substr(0, sign);
    }
    const std::string spaced = Replace(text, "T", " ");
    // The order does not matter, since a pattern that leaves any text unread fails.
    for (const char* pattern : {"yyyy-MM-dd", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.f"}) {
        if (const std::optional<DateTime> instant = Parse(spaced, pattern)) {
            return *instant - offset;
        }
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Year, month and day start at 1, so "HH:mm" alone gives a valid time on the first day of year
    // 1.
    std::array<int, FieldLetters.size()> fields{1, 1, 1};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::size_t field = FieldLetters.find(run[0]);
        if (field == std::string_view::npos) {
            if (!text.starts_with(run)) {
                return std::nullopt;
            }
            text.remove_prefix(run.size());
            continue;
        }
        const bool fraction = run[0] == 'f';
        // A run takes at least its own number of digits and at most that number or two, whichever
        // is more. A fraction may take all seven.
        std::string digits(TakeDigits(text, fraction ? FractionDigits : Max(run.size(), 2)));
        if (digits.size() < run.size()) {
            return std::nullopt;
        }
        // Zeros on the right turn a fraction into ticks: "25" becomes "2500000", a quarter of a
        // second.
        digits.resize(fraction ? FractionDigits : digits.size(), '0');
        fields[field] = ParseInt(digits).value_or(0);
    }
    const auto [year, month, day, hour, minute, second, ticks] = fields;
    if (!text.empty() || year < 1 || !(std::chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second) + TimeSpan(ticks);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const int fields[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (run[0] == 'f') {
            // The fraction is cut, not rounded: 2,590,000 ticks under "ff" print as "25".
            text += fmt::format("{:07}", ticks % TimeSpan::TicksPerSecond).substr(0, run.size());
        } else if (const std::size_t field = FieldLetters.find(run[0]); field != std::string_view::npos) {
            text += fmt::format("{:0{}}", fields[field], run.size());
        } else {
            text += run;
        }
    }
    return text;
}

// Ticks are never negative, so the division drops the part second downwards, even for instants
// before 1970.
std::int64_t DateTime::UnixSeconds() const { return ticks / TimeSpan::TicksPerSecond - DaysBefore1970 * 86400; }

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }

} // namespace orsk
