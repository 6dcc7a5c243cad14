#include "engine/text/fatal_trap.h"
#include "support/temporary_folder.h"
#include "trial.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace orsk::balance {
namespace {

/// Ends a child that unwinds out of the runner back into the test as though its run had gone well, so that the
/// parent sees the run pass and the test fails.
class ChildTrap {
public:
    ChildTrap() = default;
    ChildTrap(const ChildTrap&) = delete;
    ChildTrap& operator=(const ChildTrap&) = delete;
    ~ChildTrap() {
        if (getpid() != parent) {
            _exit(EXIT_SUCCESS);
        }
    }

private:
    pid_t parent = getpid();
};

/// The runner makes its folders in a temporary folder of the test's own.
class RunnerTest : public testing::Test {
protected:
    RunnerTest() { setenv("TMPDIR", temporary.Path().c_str(), 1); }
    ~RunnerTest() override { previous ? setenv("TMPDIR", previous->c_str(), 1) : unsetenv("TMPDIR"); }

    /// What the runner threw, or nothing.
    static std::optional<std::string> FailureOf(const Runner& runner, const std::vector<Trial>& trials) {
        const ChildTrap trap;
        try {
            runner.Play(trials);
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
        return std::nullopt;
    }

    const std::optional<std::string> previous =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
    const TemporaryFolder temporary;
};

TEST_F(RunnerTest, ARunThatFailsInAnyWayIsCountedAndLeavesNoFolder) {
    // A missing asset is fatal. Where the fatal error is trapped, it is thrown as something that is no exception.
    const Trial missing{.scene = "Level_Endless", .loadout = {.towers = {"NoSuchTower"}}};
    for (const bool trapped : {true, false}) {
        SCOPED_TRACE(trapped ? "thrown" : "killed by a signal");
        std::optional<std::string> failure;
        const auto play = [&] { failure = FailureOf({.seeds = 1, .jobs = 1}, {missing}); };
        trapped ? void(TrapFatal(play)) : play();
        EXPECT_EQ(failure, "1 of 1 runs did not end");
        EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
    }
}

TEST_F(RunnerTest, RefusesMoreRunsThanItCanCount) {
    EXPECT_EQ(FailureOf({.seeds = 1073741825}, {{}, {}}),
              "1073741825 seeds of 2 trials are more runs than can be counted");
}

} // namespace
} // namespace orsk::balance
