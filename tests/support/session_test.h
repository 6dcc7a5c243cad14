#pragma once

#include "driver/session.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace orsk {

/// The real game as the driver runs it, for a test that repeats a script or looks inside between its lines.
class SessionTest : public testing::Test {
protected:
    /// On the same data folder each time.
    void Start(std::uint64_t seed = 1);
    /// Driver commands, one a line.
    void Do(std::string_view script);

    const TemporaryFolder folder;
    std::optional<driver::Session> session;
};

/// How often a test repeats: `usual` times, or as often as ORSKALDIA_ROUNDS says for a long run.
int Rounds(int usual);

} // namespace orsk
