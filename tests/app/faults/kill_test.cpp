#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "driver/monkey.h"
#include "engine/data/files.h"
#include "engine/text/strings.h"
#include "support/session_test.h"

#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>

namespace orsk {
namespace {

/// Shared between the test and the game that it kills.
struct Ledger {
    volatile int completedSaves = 0;
    volatile bool saving = false;
};

void ArmKill(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec when{{}, {0, microseconds * 1000L}};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    timer_settime(timer, 0, &when, nullptr);
}

/// Each game runs in a process of its own, and numbers its saves in a field that no feature uses.
class KillTest : public SessionTest {
protected:
    ~KillTest() override { munmap(&ledger, sizeof ledger); }

    /// The wait status.
    static int RunApart(const std::function<void()>& game) {
        int status = 0;
        if (const pid_t child = fork(); child != 0) {
            waitpid(child, &status, 0);
            return status;
        }
        try {
            game();
        } catch (const driver::Stuck& failure) {
            ADD_FAILURE() << failure.what() << '\n' << driver::DescribeScreen();
        }
        std::fflush(stdout);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    void LaunchAndCheck(int seed) {
        Start(seed);
        Do("find home");
        // The kill may have come between a save and its entry in the ledger.
        ASSERT_GE(PlayerSave().dailySummonCount, ledger.completedSaves);
        ASSERT_LE(PlayerSave().dailySummonCount, ledger.completedSaves + 1);
        ASSERT_EQ(PlayerSave().playerName, "Sigrid");
        ledger.completedSaves = PlayerSave().dailySummonCount;
    }

    void PlayUntilKilled(int seed) {
        RandomStream random(seed);
        driver::Monkey monkey(*session, seed);
        monkey.Play(random.Range(0, 200));
        ArmKill(random.Range(1, 50'000));
        while (true) {
            monkey.Play(1);
            if (FindPlayerSave()) {
                SpendAndSave();
            }
        }
    }

    /// A purchase: the save that it asks for is written as it closes.
    void SpendAndSave() {
        ResourceManager& wallet = *ResourceManager::Instance();
        int number = 0;
        ledger.saving = true;
        {
            const PurchaseScope purchase;
            wallet.Spend(wallet.GetByID(ResourceIds::Gold), 1);
            number = ++PlayerSave().dailySummonCount;
            SaveProgress();
        }
        ledger.saving = false;
        ledger.completedSaves = number;
    }

    Ledger& ledger =
        *new (mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;
};

TEST_F(KillTest, TheNextLaunchHasTheLastCompletedSave) {
    ASSERT_EQ(RunApart([&] { Start(), Do("career late"); }), 0);
    int killsInSaves = 0;
    for (int round = 1; round <= Rounds(3); ++round) {
        const int status = RunApart([&] {
            ASSERT_NO_FATAL_FAILURE(LaunchAndCheck(round));
            PlayUntilKilled(round);
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "in round " << round;
        killsInSaves += std::exchange(ledger.saving, false);
    }
    EXPECT_EQ(RunApart([&] { LaunchAndCheck(0); }), 0);

    // Nothing was set aside as unreadable, and half-written files do not pile up.
    std::vector<std::string> saves = ListFiles(folder.Path());
    std::erase_if(saves, [](const std::string& file) { return !Contains(file, "SaveFile"); });
    EXPECT_LE(saves.size(), 4u) << Join(saves, " ");
    std::printf("%d of the kills came in the middle of a save\n", killsInSaves);
}

} // namespace
} // namespace orsk
