#include "engine/text/fatal_trap.h"
#include "engine/text/format.h"
#include "support/temporary_folder.h"
#include "trial.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/file.h>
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

/// Whether each run's child finds its data folder taken, as though the game already ran there.
bool foldersTaken = false;

/// Takes every folder in TMPDIR, where the runner has just made the run's own, for the rest of a forked child.
void TakeFolders() {
    if (!foldersTaken) {
        return;
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(std::getenv("TMPDIR"))) {
        flock(open(entry.path().c_str(), O_RDONLY | O_DIRECTORY), LOCK_EX);
    }
}

TEST_F(RunnerTest, AFailedRunIsNamedWithItsSeedAndWhatTheGameThrew) {
    // A game cannot launch on a data folder that is taken, and says so in a standard exception.
    [[maybe_unused]] static const int registered = pthread_atfork(nullptr, nullptr, TakeFolders);
    foldersTaken = true;
    testing::internal::CaptureStderr();
    const std::optional<std::string> failure = FailureOf({.seeds = 2, .jobs = 1}, {{"Level_1"}, {"Level_2"}});
    foldersTaken = false;
    std::istringstream printed(testing::internal::GetCapturedStderr());

    EXPECT_EQ(failure, "4 of 4 runs did not end");
    for (const char* scene : {"Level_1", "Level_2"}) {
        for (const int seed : {1, 2}) {
            std::string game;
            std::string runner;
            std::getline(printed, game);
            std::getline(printed, runner);
            EXPECT_TRUE(game.starts_with(Format("seed {0}: ", seed))) << game;
            EXPECT_NE(game.find(temporary.Path()), std::string::npos) << game;
            EXPECT_EQ(runner, Format("{0}, Earnest on Normal, the first towers at level 1, the first spell at level 1, "
                                     "the first hero at level 1, seed {1}: it exited with 1",
                                     scene, seed));
        }
    }
    EXPECT_TRUE(printed.peek() == EOF) << printed.rdbuf();
}

TEST_F(RunnerTest, RefusesMoreRunsThanItCanCount) {
    EXPECT_EQ(FailureOf({.seeds = 1073741825}, {{}, {}}),
              "1073741825 seeds of 2 trials are more runs than can be counted");
}

} // namespace
} // namespace orsk::balance
