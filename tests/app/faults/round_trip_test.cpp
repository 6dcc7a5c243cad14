#include "engine/base/census.h"
#include "engine/scene/world.h"
#include "support/session_test.h"

#include <malloc.h>

namespace orsk {
namespace {

struct Headcount {
    int objects = PerRun<World>().ObjectCount();
    std::size_t referables = Census::Referables();
    std::size_t handlers = Census::Handlers();
    /// The sanitizers keep their own heap, and look for leaks themselves.
    std::size_t bytes = mallinfo2().uordblks;
};

class RoundTripTest : public SessionTest {
protected:
    /// Every mode, with towers built and enemies slain. It always ends on the same screen.
    Headcount VisitEachMode() {
        for (const std::string level : {"Level_3", "BossRushScene", "Level_Endless"}) {
            Do("load " + level + "\n play until PlacementOverlay\n tap Node\n wait 20\n find home");
        }
        Do("wait 5");
        return {};
    }
};

TEST_F(RoundTripTest, NothingPilesUp) {
    Start();
    Do("career middle\n find home");
    const Headcount first = VisitEachMode();
    Headcount last = first;
    for (int round = 1; round <= Rounds(2); ++round) {
        last = VisitEachMode();
        std::printf("%d objects, %zu referables, %zu handlers, %zu KB\n", last.objects, last.referables, last.handlers,
                    last.bytes / 1024);
    }
    EXPECT_EQ(last.objects, first.objects);
    // A leak grows by the trip, three a round. A system of the run is made when it is first needed, such as the one
    // that hears a tap on an area of the ground, in whichever round first offers such an area; and the services
    // poll for changes, with an answer on its way that holds two handlers, on one frame in fifteen.
    constexpr std::size_t MadeOnceARun = 2;
    constexpr std::size_t AnswerOnItsWay = 2;
    EXPECT_LE(last.referables, first.referables + MadeOnceARun);
    EXPECT_LE(last.handlers, first.handlers + AnswerOnItsWay);
    // Caches and reserves fill up over the first rounds, by about a megabyte.
    EXPECT_LE(last.bytes, first.bytes + 2'000'000);
}

} // namespace
} // namespace orsk
