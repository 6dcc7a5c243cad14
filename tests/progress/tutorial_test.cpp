/*
 * Drives the tutorial through steps made by the tests and checks which banner shows and whether
 * the game is paused. A step ends by a click, a delay or a published event, and the manager then
 * shows the next one or closes the popup. Events published early are remembered, so the order of
 * publishing and starting matters. The last tests cover the typing effect and the menu's pictures.
 */
#include "core/events/event_bus.h"
#include "core/time/time_scale_manager.h"
#include "engine/ui/graphics.h"
#include "progress/tutorial/tutorial_manager.h"
#include "progress/tutorial/tutorial_popup.h"
#include "progress/tutorial/tutorial_props.h"
#include "support/save_test.h"

#include <deque>

namespace orsk {
namespace {

using enum TutorialTriggerType;

class TutorialTest : public SaveTest {
protected:
    // The list is emptied so that only the steps a test adds are run.
    void SetUp() override {
        SaveTest::SetUp();
        NewObject("Speed").Add<TimeScaleManager>();
        Tutorial().steps.clear();
    }

    /// Appends a banner that pauses the game.
    void AddStep(std::string text, TutorialTriggerType trigger, std::string key = {}) {
        TutorialStepSO& step = steps.emplace_back();
        step.messageText = std::move(text);
        step.triggerType = trigger;
        step.triggerParam = std::move(key);
        // The alternative layout is the one whose text Showing reads, and the pause is what the
        // time scale checks look for.
        step.pauseGame = step.useAlternativeLayout = true;
        Tutorial().steps.emplace_back(step);
    }

    static TutorialManager& Tutorial() { return TutorialManager::Ensure(); }
    static std::string Showing() {
        return Tutorial().IsPopupActive() ? Tutorial().popupUI->alternativeMessageText->Text() : "";
    }

    // A deque does not move its elements as it grows at the end, so references to earlier steps
    // stay valid.
    std::deque<TutorialStepSO> steps;
};

TEST_F(TutorialTest, EachTriggerEndsItsOwnStepAndTheEndOfTheListFinishes) {
    AddStep("tap", WaitForInput);
    AddStep("delay", AutoNextAfterDelay);
    AddStep("event", WaitForGameEvent, "Built");
    // Step 40 is past the end of a list of three, so the tutorial begins with the first.
    Tutorial().StartTutorialFromStep(40);
    Advance(3);
    EXPECT_EQ(Showing(), "tap");

    Tutorial().popupUI->HandleClick();
    // The delay ends between 1.9 and 2.1 seconds although the step holds the time scale at 0, so
    // it runs on unscaled time.
    Advance(1.9f);
    EXPECT_EQ(Showing(), "delay");
    Advance(0.2f);
    EXPECT_EQ(Showing(), "event");
    EXPECT_EQ(Time::Scale(), 0);

    EventBus::Publish("Built");
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Time::Scale(), 1);
    // Running off the end of the list marks neither tutorial as completed.
    EXPECT_FALSE(PlayerSave().tutorialInGameCompleted || PlayerSave().tutorialMetaCompleted);
}

TEST_F(TutorialTest, TheStepThatAsksForANameEndsWhenOneIsConfirmed) {
    // Showing the step with this key asks for a name, and "NameConfirmed" ends it instead of the
    // key itself.
    AddStep("name", WaitForGameEvent, "Tutorial06.5");
    AddStep("next", WaitForInput);
    int asked = 0;
    TutorialManager::OnNameWanted.Add(*this, [&] { ++asked; });
    for (int visit = 1; visit <= 2; ++visit) {
        Tutorial().StartTutorialFromStep(0);
        EXPECT_EQ(asked, visit);
        EXPECT_EQ(Showing(), "name");
        EventBus::Publish("NameConfirmed");
        // The surplus confirmation must neither end "next" nor be remembered, or the second visit
        // would skip the name step.
        EventBus::Publish("NameConfirmed");
        EXPECT_EQ(Showing(), "next");
    }
}

TEST_F(TutorialTest, AStepEndedByARememberedKeyNeverShows) {
    AddStep("first", WaitForGameEvent, "Early");
    AddStep("last", WaitForGameEvent, "Late");
    // Published before any step waits for it, the key is remembered and ends "first" as soon as
    // its turn comes.
    EventBus::Publish("Early");
    Tutorial().StartTutorialFromStep(0);
    EXPECT_EQ(Showing(), "last");

    Tutorial().FinishTutorial();
    EventBus::Publish("Late");
    // The only step left is already fulfilled, so nothing shows and the game is not left paused.
    Tutorial().StartTutorialFromStep(1);
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, ANewStepOrTheFinishDropsWhatWasPending) {
    AddStep("delay", AutoNextAfterDelay);
    AddStep("event", WaitForGameEvent, "Built");
    AddStep("tap", WaitForInput);
    Tutorial().StartTutorial();
    Tutorial().NextStep();
    // Three seconds outlast the delay of the step that was left. Had it stayed pending, it would
    // have moved on past "event".
    Advance(3);
    EXPECT_EQ(Showing(), "event");

    Tutorial().NextStep();
    // The step waiting for this event has been left, so the event must not end "tap".
    EventBus::Publish("Built");
    EXPECT_EQ(Showing(), "tap");

    Tutorial().StartTutorial();
    Tutorial().FinishTutorial();
    Advance(3);
    EXPECT_EQ(Showing(), "");
}

TEST_F(TutorialTest, TypingGoesOnInAPauseAndStartsOverForANewMessage) {
    Time::SetScale(0);
    TutorialPopupUI& popup = Tutorial().FindPopUpUI();
    const Label& label = *popup.typewriterEffect->textComponent;
    popup.ShowMessage("A message that takes a while to type", {}, false);
    Advance(0.3f);
    // The new message starts again at one character. "Gün" is three characters but four bytes in
    // UTF-8, and characters are what is counted.
    popup.ShowMessage("Gün", {}, false);
    EXPECT_EQ(label.paint.visibleCharacters, 1);
    Advance(1);
    EXPECT_EQ(label.paint.visibleCharacters, 3);
}

TEST_F(TutorialTest, TheMenuShowsOnePictureAtATimeAndAKeysFirstPictureCounts) {
    auto& pictures = NewObject("Pictures").Add<MetaTutorialImageController>();
    Object &a = NewObject("A"), &b = NewObject("B"), &secondB = NewObject("B");
    pictures.Add("A", a);
    pictures.Add("B", b);
    pictures.Add("B", secondB);
    pictures.ShowImage("A", true);
    pictures.ShowImage("B", true);
    EXPECT_FALSE(a.IsActive() || secondB.IsActive());
    // Hiding a picture that is not the one on show leaves the current one alone.
    pictures.ShowImage("A", false);
    EXPECT_TRUE(b.IsActive());
}

} // namespace
} // namespace orsk
