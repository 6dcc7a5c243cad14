#pragma once

#include "engine/scene/component.h"

namespace orsk {

class MetaMainMenuUIController;
class TextField;
struct HomeScreen;

/// Asks a new player's name.
class NameEntryTutorialUI final : public Component {
public:
    Ref<Object> root;
    Ref<TextField> nameInput;
    Ref<MetaMainMenuUIController> metaMainMenuUIController;
    int minLength = 1;
    int maxLength = 16;

    void Show();
    void Hide();
    bool IsValid(std::string_view s) const;
    void OnConfirmClicked();
};

/// Ends the main menu's part of the tutorial, and leads on to the ways to play.
class TutorialFinisher final : public Component {
public:
    void TutorialFinishTrigger();
};

/// Makes its button take the tutorial's message away, and move on unless a finisher does that.
class HighlightButtonHandler final : public Component {
    void Created() override;
    void OnClicked();
};

void BuildMenuTutorial(const HomeScreen& home);

} // namespace orsk
