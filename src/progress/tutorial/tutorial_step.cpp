/*
 * Reads and writes the tutorial's steps and the script that lists them, and checks both for
 * content that would leave the player stuck. A step is checked on its own; the script then checks
 * the indices that the game jumps to.
 */
#include "progress/tutorial/tutorial_step.h"

#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/math/scalar.h"

namespace orsk {

void TutorialStepSO::Fields(Archive& a) {
    a("messageText", messageText)("pauseGame", pauseGame)("triggerType", triggerType)("triggerParam", triggerParam);
    a("uiTargetKey", uiTargetKey)("metaImageKey", metaImageKey)("showImage", showImage);
    a("worldObjectKey", worldObjectKey)("showWorldObject", showWorldObject);
    a("canBeClosedByClick", canBeClosedByClick)("useAlternativeLayout", useAlternativeLayout);
    a("waitForUIClose", waitForUIClose)("uiAction", uiAction);
}

void TutorialStepSO::Check(Problems& problems) const {
    problems.Require(triggerType != TutorialTriggerType::WaitForGameEvent || !triggerParam.empty(),
                     "triggerParam must name the event to wait for");
    // Such a step ends by a tap alone, and the banner takes none.
    problems.Require(triggerType != TutorialTriggerType::WaitForInput || (canBeClosedByClick && !useAlternativeLayout),
                     "it waits for a tap on a box that cannot be tapped");
    problems.Require(uiAction != TutorialUIAction::UnlockButton || !uiTargetKey.empty(),
                     "uiTargetKey must name the button to unlock");
}

void TutorialScript::Fields(Archive& a) { a.Require("steps", steps); }

void TutorialScript::Check(Problems& problems) const {
    // `Won` is 14, so 15 steps are the fewest that pass; 14 would end at index 13.
    if (Count(steps) <= TutorialSteps::Won || std::ranges::count(steps, nullptr) > 0) {
        problems.Add("there must be a step at every index up to {0}", TutorialSteps::Won);
        // Stops here, because the loop below indexes the list and follows its entries without
        // checking them again.
        return;
    }
    for (const int index : {TutorialSteps::FirstHand, TutorialSteps::HeroJoins}) {
        problems.Require(steps[index]->triggerType == TutorialTriggerType::WaitForGameEvent &&
                             steps[index]->canBeClosedByClick,
                         "step {0} acts on the tap that closes it, so it must take a tap and wait for an event", index);
    }
}

// Both types are registered before the one script, "Tutorial", is required by name.
void RegisterTutorialAssets(AssetTypes& types) {
    types.Add<TutorialStepSO, TutorialScript>();
    types.Require<TutorialScript>("Tutorial");
}

} // namespace orsk
