/*
 * Checks when the tooltip closes and where it is placed. ShowAt puts an icon on a new canvas and
 * anchors the shared tooltip to it; the tests then let time pass, tap or hide, and read the title
 * or compare rectangles. An empty title means that nothing is showing.
 */
#include "driver/player.h"
#include "support/content_test.h"
#include "widgets/kit.h"
#include "widgets/tooltips/tooltip.h"

namespace orsk {
namespace {

class TooltipTest : public ContentTest {
protected:
    static Widget& ShowAt(Vec2 anchor, const std::string& title) {
        Widget& icon = AddGroup(NewCanvas("Screen"), "Icon").Sized(100).At(anchor);
        // The icon needs its final rectangle before Show is given it as the anchor.
        icon.LayoutNow();
        TooltipBinder::Ensure().Show(title, "A description that is long enough to take more than one line.", icon);
        return icon;
    }

    /// The title that shows once a tap has had its effect.
    std::string AfterATap() {
        player.TapAt({10, 10});
        Advance(0.3f);
        return driver::Player::Read("TooltipTitle");
    }

    const driver::Player player{[this] { Step(); }};
};

TEST_F(TooltipTest, OnlyATapASecondAfterTheLatestShowClosesIt) {
    ShowAt(Anchor::Center, "Gold");
    Advance(0.5f);
    EXPECT_EQ(AfterATap(), "Gold");
    // This show comes at 0.8 seconds, so the next tap is 1.3 after the first show but only 0.5
    // after this one and must not close it. The last tap comes 1.1 after it and does.
    ShowAt(Anchor::Left, "Diamond");
    Advance(0.5f);
    EXPECT_EQ(AfterATap(), "Diamond");
    Advance(0.3f);
    EXPECT_EQ(AfterATap(), "");
}

TEST_F(TooltipTest, AShowCancelsAHideAndItGoesWithItsAnchor) {
    ShowAt(Anchor::Center, "Gold");
    Advance(1);
    TooltipBinder::Instance()->Hide();
    // Three steps leave the hide under way, so the new Show has to stop it rather than start from
    // a closed tooltip.
    Step(3);
    Widget& icon = ShowAt(Anchor::Center, "Diamond");
    Advance(1);
    EXPECT_EQ(player.Read("TooltipTitle"), "Diamond");

    icon.object.Destroy();
    Advance(0.5f);
    EXPECT_FALSE(player.Sees("TooltipTitle"));
}

TEST_F(TooltipTest, ItStaysInTheWindowAndOffItsAnchor) {
    for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        const Widget& icon = ShowAt(corner, "Gold");
        Advance(1);
        const Rect sheet = FindNamed("Tooltip")->Get<Widget>()->CanvasRect();
        const Rect window{{}, Canvas::WindowSize()};
        // A rectangle lies wholly inside another when its min and max corners do, so two points
        // suffice.
        EXPECT_TRUE(window.Contains(sheet.min) && window.Contains(sheet.max));
        EXPECT_FALSE(sheet.Contains(icon.CanvasRect().Center()));
    }
}

} // namespace
} // namespace orsk
