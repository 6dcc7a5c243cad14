/*
 * Feeds every file of a named case folder to the fuzz target of the same name, first as stored and
 * then with a single byte overwritten in each round. Nothing checks a result, so a case passes by
 * not crashing.
 */
#include "engine/data/files.h"
#include "engine/math/random.h"
#include "engine/text/log.h"
#include "fuzz/targets.h"
#include "support/session_test.h"

namespace orsk {
namespace {

class FuzzTest : public testing::TestWithParam<std::string> {};

// Each case is a seed of the fuzzer, or something that it found.
TEST_P(FuzzTest, SurvivesItsCasesWholeAndDamaged) {
    const std::string folder = FUZZ_CASES "/" + GetParam();
    const std::vector<std::string> cases = ListFiles(folder);
    // An empty list fails here, as the loop below would otherwise pass with nothing fed.
    ASSERT_FALSE(cases.empty());
    const std::unique_ptr<FuzzTarget> target = MakeFuzzTarget(GetParam());
    const LogLevel threshold = std::exchange(Log::consoleThreshold, LogLevel::Assert);
    // The seed is fixed, so each run damages the same bytes in the same order.
    RandomStream random(1);
    for (const std::string& name : cases) {
        const std::string bytes = *ReadFile(folder + '/' + name);
        target->Feed(bytes);
        for (int round = 0; round < Rounds(40); ++round) {
            std::string damaged = bytes;
            random.Pick(damaged) = random.Chance(0.5f) ? random.Pick(bytes) : static_cast<char>(random.Bits());
            target->Feed(damaged);
        }
    }
    Log::consoleThreshold = threshold;
}

INSTANTIATE_TEST_SUITE_P(, FuzzTest, testing::Values("save", "mail", "content"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace orsk
