/*
 * Walks the player through the steps of the tutorial script. RunStep drops whatever the last step
 * was waiting for, arms the trigger of the new one and then shows its picture, world object and
 * message. A timer, a game event or a click moves the index on and calls RunStep again, until the
 * index passes the last step and the tutorial finishes. The index, the awaited key and the timer
 * are shared by all these paths, so a step must be cleared before the next is armed.
 */
#include "progress/tutorial/tutorial_manager.h"

#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/input/input.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/tutorial/tutorial_popup.h"
#include "progress/tutorial/tutorial_props.h"

namespace orsk {
namespace {

constexpr float AutoNextSeconds = 2;
constexpr float DeveloperSpeed = 8;

/// A step that waits for the first key asks for the player's name, and is ended by the second.
constexpr std::string_view AskForNameKey = "Tutorial06.5";
constexpr std::string_view NameConfirmedKey = "NameConfirmed";

void ShowPicture(const TutorialStepSO& step, bool inLevelToo) {
    if (auto* pictures = MetaTutorialImageController::Instance()) {
        pictures->ShowImage(step.metaImageKey, step.showImage);
    }
    if (auto* pictures = InGameTutorialImageController::Instance(); pictures && inLevelToo) {
        pictures->ShowImage(step.metaImageKey, step.showImage);
    }
}

} // namespace

TutorialManager::TutorialManager() : steps(Assets::Get<TutorialScript>("Tutorial").steps) {}

void TutorialManager::Created() { EventBus::Subscribe("CardSelected", *this, &TutorialManager::HandleCardSelected); }

void TutorialManager::Update() {
    if (Input::DevKeyDown(Key::Z) && TimeScaleManager::Instance()) {
        TimeScaleManager::Instance()->SetTemporaryTimeScale(DeveloperSpeed);
    }
}

void TutorialManager::StartTutorial() {
    if (!PlayerSave().tutorialInGameCompleted || !PlayerSave().tutorialMetaCompleted) {
        StartTutorialFromStep(0);
    }
}

void TutorialManager::StartTutorialFromStep(int stepIndex) {
    // An index outside the script, such as -1, starts from the first step.
    currentStepIndex = stepIndex >= 0 && stepIndex < Count(steps) ? stepIndex : 0;
    RunStep();
}

void TutorialManager::NextStep() {
    LogTutorialStep(++currentStepIndex);
    RunStep();
}

void TutorialManager::HidePopup() {
    DismissPopup();
    if (auto* speed = TimeScaleManager::Instance()) {
        speed->ResumeGame();
    }
}

// Unlike HidePopup, this leaves the speed of the game alone, so callers that want it running must
// see to that themselves.
void TutorialManager::DismissPopup() {
    if (popupUI) {
        popupUI->Hide();
    }
}

void TutorialManager::FinishTutorial() {
    // Done first, so that no timer or event still waiting can start another step after the end.
    ClearCurrentEventHandler();
    Time::SetScale(1);
    DismissPopup();
    if (auto* pictures = MetaTutorialImageController::Instance()) {
        pictures->HideAll();
    }
    LogTutorialStep(TutorialFunnel::Finished);
    SaveProgress();
}

bool TutorialManager::IsPopupActive() const { return popupUI && popupUI->IsShown(); }

void TutorialManager::SetPopupUI(TutorialPopupUI& ui) { popupUI = ui; }

TutorialPopupUI& TutorialManager::FindPopUpUI() {
    // Built at the first message, unless SetPopupUI has already supplied one.
    if (!popupUI) {
        SetPopupUI(BuildTutorialPopup());
    }
    return *popupUI;
}

void TutorialManager::LogTutorialStep(int stepIndex) {
    // Pads the number to two digits, so step 3 is logged as Tutorial_Step_03.
    AnalyticsManager::Design(Format("Tutorial_Step_{0:D2}", stepIndex));
}

void TutorialManager::RunStep() {
    // Numbers this call so that it can tell whether another ran inside it. If this is run 4 and
    // ArmTrigger ends the step at once, the nested call makes the counter 5, and run 4 must not
    // show its old step over the new one.
    const int thisRun = ++stepsRun;
    if (currentStepIndex >= Count(steps)) {
        FinishTutorial();
        return;
    }
    const TutorialStepSO& step = *steps[currentStepIndex];
    ClearCurrentEventHandler();
    ArmTrigger(step);
    // A key that the bus had remembered ends the step as it subscribes, and what follows it has run already.
    if (stepsRun == thisRun) {
        ShowStep(step);
    }
}

void TutorialManager::ArmTrigger(const TutorialStepSO& step) {
    if (step.triggerType == TutorialTriggerType::AutoNextAfterDelay) {
        // The handle is kept so that ClearCurrentEventHandler can stop the timer if the step ends
        // another way.
        autoNext = AfterReal(AutoNextSeconds, [this] {
            Time::SetScale(1);
            ++currentStepIndex;
            RunStep();
        });
    } else if (step.triggerType == TutorialTriggerType::WaitForGameEvent) {
        // Set before subscribing, because a remembered key calls HandleGameEvent at once, and that
        // clears the step by this member.
        currentEventKey = step.triggerParam;
        if (step.triggerParam == AskForNameKey) {
            // A confirmation remembered from earlier would end the step before the player is
            // asked, so it is cleared before subscribing.
            EventBus::ForceClearKey(NameConfirmedKey);
            EventBus::Subscribe(NameConfirmedKey, *this, &TutorialManager::HandleGameEvent);
        }
        EventBus::Subscribe(step.triggerParam, *this, &TutorialManager::HandleGameEvent);
    }
}

void TutorialManager::ShowStep(const TutorialStepSO& step) {
    if (currentEventKey == AskForNameKey) {
        OnNameWanted();
    }
    if (auto* speed = TimeScaleManager::Instance(); speed && step.pauseGame) {
        speed->PauseGame();
    }
    if (!step.metaImageKey.empty()) {
        // At step 0 only the meta controller gets the picture; from step 1 on the in-level one
        // does too.
        ShowPicture(step, currentStepIndex >= 1);
    }
    if (auto* objects = TutorialWorldObjectController::Instance()) {
        objects->SetObjectState(step.worldObjectKey, step.showWorldObject);
    }
    TutorialPopupUI& popup = FindPopUpUI();
    popup.SetInteractable(step.canBeClosedByClick);
    popup.ShowMessage(step.messageText, [this] { HandlePopupClick(); }, step.useAlternativeLayout);
    if (!step.uiTargetKey.empty()) {
        OnUnlockButton(step.uiTargetKey);
    }
}

void TutorialManager::HandleGameEvent() {
    ClearCurrentEventHandler();
    // Steps ended by an event store the new index in the save; those ended by a click or the timer
    // move on without storing it.
    PlayerSave().currentTutorialStepIndex = ++currentStepIndex;
    SaveProgress();
    RunStep();
}

void TutorialManager::HandlePopupClick() {
    if (steps[currentStepIndex]->triggerType == TutorialTriggerType::WaitForInput) {
        ++currentStepIndex;
        Time::SetScale(1);
        DismissPopup();
        RunStep();
    } else {
        // The step waits for something other than a click, so only the message goes away and the
        // trigger stays armed.
        DismissPopup();
        if (currentStepIndex == TutorialSteps::FirstHand) {
            OnFirstHandWanted();
        }
    }
    // The index may have moved above, so this holds both for a step just entered by the click and
    // for one whose message was just closed. It comes after RunStep because the step shown there
    // may have paused the game.
    if (currentStepIndex == TutorialSteps::HeroJoins) {
        TimeScaleManager::Instance()->ResumeGame();
        OnHeroWanted();
    }
}

// Only the message is dropped; the step goes on until its own trigger ends it.
void TutorialManager::HandleCardSelected() {
    if (currentStepIndex == TutorialSteps::PickACard) {
        DismissPopup();
    }
}

void TutorialManager::ClearCurrentEventHandler() {
    autoNext.Stop();
    // Tested before the exchange below empties the key, since the name step listens to two keys
    // and both must be cleared.
    if (currentEventKey == AskForNameKey) {
        EventBus::ForceClearKey(NameConfirmedKey);
    }
    if (!currentEventKey.empty()) {
        // The exchange empties the member before the bus is called, so a second call finds nothing
        // left to clear.
        EventBus::ForceClearKey(std::exchange(currentEventKey, ""));
    }
}

} // namespace orsk
