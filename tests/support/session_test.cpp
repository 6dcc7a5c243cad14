/*
 * Starts driver sessions with a fixed date and screen size, and feeds them scripts line by line.
 */
#include "support/session_test.h"

#include "driver/script.h"
#include "engine/text/strings.h"

namespace orsk {

void SessionTest::Start(std::uint64_t seed) {
    LaunchOptions options;
    options.dataDir = folder.Path();
    options.screenSize = {1280, 720};
    // Replacing the session ends the old one before the new one starts on the same folder.
    session.emplace(options, seed, DateTime(2030, 1, 1, 12));
}

void SessionTest::Do(std::string_view script) {
    for (const std::string& line : Split(script, '\n')) {
        try {
            driver::Execute(*session, line);
        } catch (const driver::Stuck& failure) {
            // Adds the failing line and the screen's state, as the script goes no further.
            throw driver::Stuck(Format("{0}: {1}\n{2}", Trim(line), failure.what(), driver::DescribeScreen()));
        }
    }
}

int Rounds(int usual) {
    const char* rounds = std::getenv("ORSKALDIA_ROUNDS");
    // A variable that is unset or not a number gives the usual count.
    return rounds ? ParseInt(rounds).value_or(usual) : usual;
}

} // namespace orsk
