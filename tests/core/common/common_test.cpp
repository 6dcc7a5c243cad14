/*
 * Checks random draws, text colouring and the two tests for a pointer over the interface, one made
 * afresh and one that may repeat its last answer.
 */
#include "core/common/extensions.h"
#include "core/common/min_max_pair.h"
#include "core/common/pointer_over_ui.h"
#include "engine/data/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

using CommonTest = EngineTest;

TEST_F(CommonTest, ARangeOfIntegersIncludesBothEnds) {
    const MinMaxPair<int> range = FromJson<MinMaxPair<int>>("[2, 4]").value();
    int seen = 0;
    // Each draw sets the bit of its value, so 2, 3 and 4 give 0b11100 and a value out of range
    // would set another bit.
    for (int draw = 0; draw < 100; ++draw) {
        seen |= 1 << range.GetRandomValue();
    }
    EXPECT_EQ(seen, 0b11100);
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>()), 0);
    EXPECT_EQ(StringExtensions::AddColor("hot", Color::Red), "<color=#FF0000FF>hot</color>");
}

TEST_F(CommonTest, ThePointerTestSparesTheEdgeAndRepeatsItselfBetweenChecks) {
    Box& cover = AddBox(NewCanvas("Canvas").object, "Cover").Fill().Blocking();
    Step(10);
    EXPECT_FALSE(UIHelper::IsPointerOverUIElement({5, 300}));
    EXPECT_TRUE(UIHelper::IsPointerOverUIThrottled({300, 300}));
    cover.object.SetActive(false);
    Step();
    // The cover is hidden by now, yet the earlier answer is repeated until the true in the next
    // call forces a fresh check.
    EXPECT_TRUE(UIHelper::IsPointerOverUIThrottled({300, 300}));
    EXPECT_FALSE(UIHelper::IsPointerOverUIThrottled({300, 300}, true));
}

} // namespace
} // namespace orsk
