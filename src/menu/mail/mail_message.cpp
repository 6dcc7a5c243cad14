/*
 * Turns the dates that operators type into instants that can be compared. ReadMailDate tries the
 * dotted day-first form, then ISO 8601, and converts to UTC whatever names no zone.
 */
#include "menu/mail/mail_message.h"

#include "engine/text/log.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"

namespace orsk {

DateTime ParseTurkishDateTime(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ' ');
    if (pieces.size() < 2) {
        return DateTime::Never();
    }
    const std::vector<std::string> date = Split(pieces[0], '.');
    const std::vector<std::string> time = Split(pieces[1], Contains(pieces[1], ":") ? ':' : '.');
    // Seconds may follow and are ignored: "18:30:45" reads as 18:30.
    if (date.size() != 3 || time.size() < 2) {
        return DateTime::Never();
    }
    const auto day = ParseInt(date[0]), month = ParseInt(date[1]), year = ParseInt(date[2]);
    auto hour = ParseInt(time[0]), minute = ParseInt(time[1]);
    if (!day || !month || !year || !hour || !minute) {
        return DateTime::Never();
    }
    // An operator's "24:00" thus means the last minute of the same day, not the start of the next.
    if (*hour > 23) {
        Log::Warning("[MailService] Invalid hour '{0}' in time string '{1}', treating as 23:59", *hour, pieces[1]);
        hour = 23;
        minute = 59;
    }
    // Going through the parser again refuses days that do not exist, such as 31.2.2025.
    const std::optional<DateTime> read =
        DateTime::Parse(Format("{0}.{1}.{2:D4} {3}:{4}", *day, *month, *year, *hour, *minute), "d.M.yyyy H:m");
    if (!read) {
        Log::Warning("[MailService] Failed to parse Turkish date time '{0}': there is no such date or time", text);
    }
    return read.value_or(DateTime::Never());
}

std::optional<DateTime> ReadMailDate(std::string_view text) {
    if (const DateTime local = ParseTurkishDateTime(text); !local.IsNever()) {
        return Clock::ToUtc(local);
    }
    // The search for a zone starts past the date, whose own hyphens would match. In
    // "2030-01-31T18:30-03:00" it starts at index 11 and finds the minus at 16.
    constexpr std::size_t AfterDate = std::string_view("2030-01-31T").size();
    const std::optional<DateTime> read = DateTime::Parse(text);
    const bool namesZone = Trim(text).find_first_of("Z+-", AfterDate) != std::string_view::npos;
    return !read || namesZone ? read : Clock::ToUtc(*read);
}

} // namespace orsk
