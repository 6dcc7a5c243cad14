/*
 * Checks parsing, calendar limits and the adjustable clock.
 */
#include "engine/time/clock.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

TEST(DateTimeTest, TextAndCalendarAgree) {
    const DateTime instant = DateTime::Parse("2032-03-01T02:30:00.5+03:00").value();
    // Three hours are taken off to reach UTC, which steps back over midnight into the leap day.
    EXPECT_EQ(instant.ToString(DateTime::Iso), "2032-02-29T23:30:00.5000000Z");
    EXPECT_EQ(instant.DayOfWeek(), Weekday::Sunday);
    EXPECT_EQ(DateTime::Parse("5.12.2030 9:07", "d.M.yyyy H:mm"), DateTime(2030, 12, 5, 9, 7));
    // In turn: empty, no leap year, hour 24, missing leading zeros, and a trailing character.
    for (const char* text : {"", "2031-02-29", "2030-01-01 24:00", "2030-1-1", "2030-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, NeverIsSubtractedFromAndNothingOverflows) {
    // Never lies at the start of year 1, the lowest value, so going back a day stays there; too
    // large a step stops in year 9999.
    EXPECT_EQ((DateTime(1970, 1, 1) - DateTime::Never()).Days(), 719'162);
    EXPECT_TRUE(DateTime::Never().AddDays(-1).IsNever());
    EXPECT_EQ(DateTime(2030, 1, 1).AddDays(1e30).Year(), 9999);
}

using ClockTest = EngineTest;

TEST_F(ClockTest, ASetClockFollowsRealTimeInItsZone) {
    Clock::SetZone(TimeSpan::FromHours(13));
    Time::SetScale(0);
    Advance(2);
    Clock::Move(TimeSpan::FromMinutes(30));
    // Noon UTC plus 2 seconds, 30 minutes and 13 hours passes midnight. Speed zero did not hold
    // the clock.
    EXPECT_EQ(Clock::LocalNow().ToString(), "2030-01-02 01:30:02");
    EXPECT_EQ(Clock::ToUtc(Clock::LocalNow()), Clock::UtcNow());
}

} // namespace
} // namespace orsk
