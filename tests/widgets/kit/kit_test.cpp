/*
 * Checks dialogs, pop animations and countdowns by stepping a real engine and reading the widgets'
 * state afterwards. Frames, game time and the wall clock are moved separately, which shows which
 * of them each widget follows.
 */
#include "engine/time/clock.h"
#include "engine/ui/interface.h"
#include "support/content_test.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

using KitTest = ContentTest;

TEST_F(KitTest, ADialogStaysOnScreenHoweverLongItsListAndBlocksWhatIsBehindIt) {
    Canvas& canvas = NewCanvas("Canvas");
    const Button& behind = AddButton(canvas, "Behind", "Behind").At(Anchor::BottomLeft);
    Dialog& dialog = AddDialog(canvas, "Dialog", "Title");
    ScrollList& list = AddScrollList(dialog.body, "List", "Nothing here.");
    const Button& confirm = AddButton(dialog.footer, "Confirm", "OK");
    dialog.Open();
    Advance(1);
    EXPECT_TRUE(list.empty.IsActive());

    // Forty entries are more than the dialog can show, so the list has to scroll instead of
    // pushing the ribbon or the close button off the top.
    for (int i = 0; i < 40; ++i) {
        AddButton(list.content, "Entry", "Entry");
    }
    Step();
    EXPECT_FALSE(list.empty.IsActive());
    EXPECT_GT(list.Range(), 0);
    EXPECT_EQ(Interface::TapTargetAt(confirm.PixelRect().Center()), &confirm);
    // A button behind the open dialog gives no target at all, while the dialog's own button still
    // does.
    EXPECT_EQ(Interface::TapTargetAt(behind.PixelRect().Center()), nullptr);
    EXPECT_LE(dialog.ribbon.CanvasRect().max.y, Canvas::Reference.y);
    EXPECT_LE(dialog.close.CanvasRect().max.y, Canvas::Reference.y);
}

TEST_F(KitTest, PoppingInRightAfterPoppingOutStaysOpenEvenWhilePaused) {
    // Game time stands still, so the animations can only finish if they run on real time.
    Time::SetScale(0);
    Box& panel = AddPanel(NewCanvas("Canvas"), "Panel");
    PopOut(panel);
    Step(3);
    // Comes three frames after PopOut. If the earlier animation still ran to its end, it would
    // switch the panel off again within the next second.
    PopIn(panel);
    Advance(1);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.Opacity(), 1);
    EXPECT_EQ(panel.object.LocalScale(), Vec3::One);
    PopOut(panel);
    Advance(1);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(KitTest, ACountdownFollowsTheWallClockAndFinishesOnce) {
    CountdownLabel& label = AddCountdown(NewCanvas("Canvas"), "Left");
    int finished = 0;
    label.CountTo(Clock::UtcNow() + TimeSpan::FromHours(3)).OnFinished.Add(*this, [&] { ++finished; });
    Step();
    EXPECT_EQ(label.Text(), "3h 00m");
    // Five hours pass on a countdown of three, so it ends two hours late. The text must stop at
    // 0s, and three frames must not report the end more than once.
    Clock::Move(TimeSpan::FromHours(5));
    Step(3);
    EXPECT_EQ(label.Text(), "0s");
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace orsk
