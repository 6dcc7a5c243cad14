/*
 * Checks the scrolling keys and the tap probe on small canvases built by hand, with a player whose
 * waiting steps the fixture's engine.
 */
#include "driver/player.h"
#include "support/content_test.h"
#include "widgets/aids/screen_aids.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

class ScreenAidsTest : public ContentTest {
protected:
    const driver::Player player{[this] { Step(); }};
};

TEST_F(ScreenAidsTest, TheArrowKeysScrollWithinTheEnds) {
    // A view of 400 over content of 4000 leaves plenty to scroll. It starts at 0, so Left must
    // change nothing and Right must move it.
    ScrollView& view = AddWidget<ScrollView>(NewCanvas("Canvas"), "View", Direction::Horizontal).Sized(400);
    AddGroup(view.content, "Wide").Sized(4000, 400);
    view.object.Add<ScrollViewController>().scrollRect = view;
    player.Press(Key::Left);
    EXPECT_EQ(view.NormalizedPosition(), 0);
    player.Press(Key::Right);
    EXPECT_GT(view.NormalizedPosition(), 0);
}

TEST_F(ScreenAidsTest, TheProbeNamesWhatIsUnderATap) {
    Canvas& canvas = NewCanvas("Canvas");
    canvas.object.Add<UIBlockerProbe>();
    AddGroup(canvas, "Swallower").Cover().Blocking();
    // The group covers the canvas and blocks, so a tap near the corner hits it and the probe logs
    // its name.
    player.TapAt({10, 10});
    EXPECT_TRUE(WasLogged(" - Swallower"));
}

} // namespace
} // namespace orsk
