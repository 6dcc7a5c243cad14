/*
 * Checks the warning panels and the toast: which text a message gets, which one stays on screen,
 * and what closes it. Tests issue show and hide calls in close succession, then use Settled to let
 * animations finish and gather whatever text is left.
 */
#include "driver/player.h"
#include "support/content_test.h"
#include "widgets/warnings/warnings.h"

namespace orsk {
namespace {

class WarningsTest : public ContentTest {
protected:
    /// The texts on screen once every animation is over.
    std::string Settled() {
        Advance(1);
        std::string texts;
        for (const driver::Sight& seen : driver::See("WarningText")) {
            // Texts are joined, so two panels left open would read "firstsecond" and fail a
            // comparison with either one.
            texts += seen.text;
        }
        return texts;
    }

    const driver::Player player{[this] { Step(); }};
};

TEST_F(WarningsTest, TextsComeFromTheTableWithTheirSlotsFilledWherePossible) {
    using Message = BetterWarningSystem::Message;
    EXPECT_EQ(Message(WarningId::LockedBossRushLevel, 4).text, "It's locked! You unlock at level: 4");
    // Without an argument the slot stays as written; in the next case a text without a slot
    // ignores its argument.
    EXPECT_EQ(Message(WarningId::Locked).text, "It's locked! You need level: {0}");
    EXPECT_EQ(Message(WarningId::Custom, 4).text, "Invalid name!");
    // An id that has no text falls back to its number.
    EXPECT_EQ(Message(WarningId{16}).text, "16");
}

TEST_F(WarningsTest, ANewOneReplacesTheLastAndStaysUntilItIsClosedEvenInAPause) {
    Time::SetScale(0);
    Warnings().ShowHeroPanelCustom("first");
    Warnings().ShowJustTextPanelCustom("second");
    EXPECT_EQ(Settled(), "second");
    Warnings().HideAll(true);
    // The hide is only three steps old when the third warning arrives, and must not take it down.
    // The ten seconds after that show that it does not expire.
    Step(3);
    Warnings().ShowJustTextPanelCustom("third");
    Advance(10);
    EXPECT_EQ(Settled(), "third");

    // An object outside the panel closes nothing, while one inside it, such as the text, closes
    // the panel around it.
    BetterWarningSystem::CloseThisPanel(NewObject("Elsewhere"));
    EXPECT_EQ(Settled(), "third");
    BetterWarningSystem::CloseThisPanel(*FindNamed("WarningText"));
    EXPECT_EQ(Settled(), "");
}

TEST_F(WarningsTest, WithoutAnimationItComesAndGoesAtOnce) {
    Warnings().ShowTowerPanelCustom("shrinks to nothing");
    player.Tap("Warning/Ok");
    EXPECT_EQ(Settled(), "");

    Warnings().motion.animate = false;
    Warnings().ShowTowerPanelCustom("plain");
    Step();
    EXPECT_TRUE(player.CanTap("Warning/Ok"));
    // With animation off no step is needed before the text is gone.
    Warnings().HideAll(true);
    EXPECT_FALSE(player.Sees("WarningText"));
}

TEST_F(WarningsTest, TheToastKeepsItsLatestMessage) {
    WarningMessageUI& toast = WarningMessageUI::Ensure();
    // Hiding before anything has been shown must be harmless, and with no time between the calls
    // the last message has to win over the pending hide.
    toast.HideWarning();
    toast.ShowWarning("Not enough Gold!");
    toast.HideWarning();
    toast.ShowWarning("Not enough Diamond!");
    EXPECT_EQ(Settled(), "Not enough Diamond!");
    player.Tap("Warning/Close");
    EXPECT_EQ(Settled(), "");
}

} // namespace
} // namespace orsk
