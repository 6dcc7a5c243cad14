#pragma once

#include "engine/scene/singleton.h"
#include "progress/tutorial/tutorial_step.h"

namespace orsk {

class TutorialPopupUI;

/// Runs the tutorial's one list of steps, across the tutorial level, the main menu and the first level.
class TutorialManager final : public Survivor<TutorialManager> {
public:
    TutorialManager();

    std::vector<Ref<const TutorialStepSO>> steps;
    int currentStepIndex = 0;
    /// The scene's pop-up, if it has needed one yet.
    Ref<TutorialPopupUI> popupUI;

    // What the steps ask of the scene that they run in.
    static inline StaticEvent<> OnFirstHandWanted;
    static inline StaticEvent<> OnHeroWanted;
    static inline StaticEvent<> OnNameWanted;
    static inline StaticEvent<const std::string&> OnUnlockButton;

    /// From the first step, unless the player has been through it all.
    void StartTutorial();
    /// An index out of range is the first step.
    void StartTutorialFromStep(int stepIndex);
    void NextStep();
    /// Also resumes the game.
    void HidePopup();
    /// Takes the pop-up away and leaves the game's speed alone.
    void DismissPopup();
    /// Clears the screen of it. The completion flags are set by what the player does, not here.
    void FinishTutorial();
    bool IsPopupActive() const;
    void SetPopupUI(TutorialPopupUI& ui);
    /// The scene's pop-up, made if need be.
    TutorialPopupUI& FindPopUpUI();

    static void LogTutorialStep(int stepIndex);

private:
    void Created() override;
    void Update() override;

    void RunStep();
    void ArmTrigger(const TutorialStepSO& step);
    void ShowStep(const TutorialStepSO& step);
    void HandleGameEvent();
    void HandlePopupClick();
    void HandleCardSelected();
    void ClearCurrentEventHandler();

    std::string currentEventKey;
    RoutineHandle autoNext;
    /// Counts the steps run, so that a step notices when it was ended during its own set-up.
    int stepsRun = 0;
};

} // namespace orsk
