#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orsk {

/// A length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t count) : ticks(count) {}
    /// Saturates at about 10,000 years either way.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr double TotalSeconds() const { return double(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return double(ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return double(ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return double(ticks) / TicksPerDay; }

    // The components, as a countdown shows them.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }

private:
    std::int64_t ticks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// An instant in ticks of 100 ns from the start of year 1, kept within the years 1 to 9999. It carries no zone.
/// The default, and minimum, means "never".
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
    static constexpr std::string_view Readable = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view Iso = "yyyy-MM-ddTHH:mm:ss.fffffffZ";

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t count) : ticks(count < 0 ? 0 : (count > MaxTicks ? MaxTicks : count)) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime Never() { return {}; }
    static DateTime FromUnixSeconds(double seconds);

    /// Reads "2030-01-31", with an optional time, fraction and "Z" or offset (which is taken off, giving UTC).
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads text laid out as `pattern`; a single letter (`d.M.yyyy`) allows one digit or two.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    /// Runs of y, M, d, H, m, s and f stand for the fields; anything else is copied.
    std::string ToString(std::string_view pattern = Readable) const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr bool IsNever() const { return ticks == 0; }
    std::int64_t UnixSeconds() const;
    /// The midnight that began this day.
    constexpr DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay); }
    constexpr TimeSpan TimeOfDay() const { return *this - Date(); }
    constexpr Weekday DayOfWeek() const { return static_cast<Weekday>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }

private:
    std::int64_t ticks = 0;
};

} // namespace orsk
