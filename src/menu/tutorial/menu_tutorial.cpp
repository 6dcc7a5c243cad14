/*
 * Builds and runs the main menu's tutorial steps: entering a name, and a highlight over the play
 * button. The tutorial manager's signal opens the name dialog, and a valid name is saved, shown in
 * the menu and announced as an event. A tap on the highlight hides the message, ends the tutorial
 * and toggles the panel of game modes.
 */
#include "menu/tutorial/menu_tutorial.h"

#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "engine/text/strings.h"
#include "menu/home/home_screen.h"
#include "menu/home/main_menu_controllers.h"
#include "menu/modes/mode_panel.h"
#include "progress/tutorial/tutorial_manager.h"
#include "progress/tutorial/tutorial_popup.h"
#include "progress/tutorial/tutorial_props.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

void BuildNameEntry(const HomeScreen& home) {
    NameEntryTutorialUI& entry = home.systems->Add<NameEntryTutorialUI>();
    entry.metaMainMenuUIController = home.controller;
    TutorialManager::OnNameWanted.Add(entry, &NameEntryTutorialUI::Show);

    // The dialog has no close button, so it goes away through a valid name. Submitting the field
    // and tapping Confirm lead to the same handler.
    Dialog& dialog = AddDialog(*home.dialogs, "NameEntry", "Your Name").WithoutClose();
    entry.root = dialog.object;
    AddParagraph(dialog.body, "Prompt", "The skalds need a name to sing of.");
    entry.nameInput = AddTextField(dialog.body, "NameInput", "Tap and type").FillWidth();
    entry.nameInput->OnSubmit.Add(entry, &NameEntryTutorialUI::OnConfirmClicked);
    AddLabel(dialog.body, "Limit", Format("{0} to {1} characters", entry.minLength, entry.maxLength), TextStyle::Muted);
    AddButton(dialog.footer, "ConfirmName", "Confirm", Tone::Confirm)
        .Does(entry, &NameEntryTutorialUI::OnConfirmClicked);
}

Object& BuildPlayHighlight(ToneButton& play) {
    // The tap area covers the play button and has its own handlers, so it borrows the button's
    // click sound to sound the same.
    Button& highlight = AddTapArea(play, "PlayHighlight").Cover();
    highlight.clickSound = play.clickSound;
    PointAtButton(highlight, {-1, 1});
    highlight.object.Add<HighlightButtonHandler>();
    TutorialFinisher& finisher = highlight.object.Add<TutorialFinisher>();

    highlight.Does(finisher, &TutorialFinisher::TutorialFinishTrigger);
    return highlight;
}

} // namespace

void NameEntryTutorialUI::Show() {
    root->SetActive(true);
    nameInput->SetText("");
    nameInput->Focus();
}

void NameEntryTutorialUI::Hide() { root->SetActive(false); }

bool NameEntryTutorialUI::IsValid(std::string_view s) const {
    // The test for empty text still counts if minLength is set to 0.
    return !s.empty() && TextLength(s) >= minLength && TextLength(s) <= maxLength;
}

void NameEntryTutorialUI::OnConfirmClicked() {
    // Trimming comes before the check, so a name of spaces is refused and "  Bo " is saved as
    // "Bo". A refused name leaves the dialog open and the save unchanged.
    const std::string name(Trim(nameInput->Text()));
    if (!IsValid(name)) {
        return;
    }
    TutorialManager::LogTutorialStep(TutorialFunnel::Named);
    PlayerSave().playerName = name;
    SaveProgress();
    metaMainMenuUIController->SetPlayerName();
    Hide();
    // The event goes out last, so its listeners find the name stored and the dialog hidden.
    EventBus::Publish("NameConfirmed");
}

void TutorialFinisher::TutorialFinishTrigger() {
    TutorialManager::Ensure().FinishTutorial();
    GameModePanels::Instance()->ToggleGameModePanel();
}

void HighlightButtonHandler::Created() {
    // The search must also cover the component's own object, because on the play highlight the
    // button sits beside this handler.
    object.GetInChildren<Button>()->OnClick.Add(*this, &HighlightButtonHandler::OnClicked);
}

void HighlightButtonHandler::OnClicked() {
    Log::Info("[Popup] HidePopup CALLED BY HighlightButton");
    TutorialManager& tutorial = TutorialManager::Ensure();
    // During this step a tap neither hides the message nor moves on.
    if (tutorial.currentStepIndex == TutorialSteps::AimTheSpell) {
        return;
    }
    tutorial.HidePopup();
    // A finisher on the same button, even a hidden one, ends the tutorial itself. Without this
    // test one tap would call both NextStep and FinishTutorial.
    if (PlayerSave().tutorialInGameCompleted && !object.GetInChildren<TutorialFinisher>(Hidden::Include)) {
        tutorial.NextStep();
    }
}

void BuildMenuTutorial(const HomeScreen& home) {
    TutorialManager::Ensure().FindPopUpUI().KeepBannerAbove(*home.shelf);
    BuildNameEntry(home);
    home.systems->Add<MetaTutorialImageController>().Add("PlayHighlight", BuildPlayHighlight(*home.play));
}

} // namespace orsk
