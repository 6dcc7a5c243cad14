/*
 * Checks number styles, slot filling, cutting of text and logging from within a log subscriber.
 */
#include "engine/text/strings.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

TEST(FormatTest, NumbersFollowTheirStyle) {
    // Halves round away from zero, by the decimal digits and not the binary value: 2.675f is
    // stored slightly below 2.675 and still gives 2.68. A result of zero loses its minus sign.
    const struct {
        float value;
        const char* style;
        const char* text;
    } cases[] = {
        {1499.5f, "", "1499.5"}, {0.15f * 100, "", "15"},      {0.0004f, "", "0.0004"},
        {-0.f, "", "0"},         {-0.004f, "F2", "0.00"},      {2.5f, "0", "3"},
        {2.675f, "F2", "2.68"},  {99.96f, "F1", "100.0"},      {0.5f, "0", "1"},
        {7, "00", "07"},         {1.5f, "0.##", "1.5"},        {0.125f, "0.##%", "12.5%"},
        {0, "0.##%", "0%"},      {1234567, "N0", "1,234,567"}, {-Infinity, "F1", "-Infinity"},
    };
    for (const auto& [value, style, text] : cases) {
        EXPECT_EQ(ToText(value, style), text) << value << " as " << style;
    }
}

TEST(FormatTest, SlotsAreFilledAndStrayBracesStay) {
    EXPECT_EQ(Format("{1:D2} {0} {2} {3} {x} {", true, -5, Layer::Enemy), "-05 True Enemy {3} {x} {");
    // Inserted text is not searched for slots again.
    EXPECT_EQ(Format("{0}", "{0}"), "{0}");
}

TEST(StringsTest, TextIsNeverCutInsideACharacter) {
    // Lengths count UTF-16 units: 1 + 2 + 1. A prefix of 2 would split the bear, so it stops after
    // the first letter.
    EXPECT_EQ(TextLength("ş🐻a"), 4);
    EXPECT_EQ(TextPrefix("ş🐻a", 2), "ş");
    EXPECT_EQ(TextPrefix("ş🐻a", 9), "ş🐻a");
}

using LogTest = EngineTest;

TEST_F(LogTest, ASubscriberMayLog) {
    int calls = 0;
    Log::OnMessage().Add(*this, [&] { Log::Info("heard {0}", ++calls); });
    Log::Info("first");
    Log::Trace("off");
    // The message logged inside the callback does not call it again; otherwise this would never
    // end.
    EXPECT_EQ(calls, 1);
    // The callback refers to a local that dies before the fixture is torn down.
    Log::OnMessage().RemoveAll(*this);
}

} // namespace
} // namespace orsk
