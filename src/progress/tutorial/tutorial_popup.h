#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Button;
class Label;
class Widget;

/// Reveals a text character by character, in real time.
class TypewriterEffect final : public Component {
public:
    float characterDelay = 0.05f;
    Ref<Label> textComponent;

    void Play(std::string message) { Run(typing, Type(std::move(message))); }

private:
    Routine Type(std::string message);

    RoutineHandle typing;
};

/// The tutorial's voice: a modal box that is tapped away, or a banner that leaves the screen free to be used.
class TutorialPopupUI final : public Component {
public:
    Ref<Object> root;
    Ref<Object> normalLayoutObject;
    Ref<Button> continueButton;
    Ref<TypewriterEffect> typewriterEffect;
    Ref<Object> alternativeLayoutObject;
    Ref<Label> alternativeMessageText;

    /// Raised by every `Hide`, also when nothing was showing.
    Event<> OnPopupHidden;

    void ShowMessage(const std::string& text, std::function<void()> onClicked, bool useAlternative);
    /// Keeps the banner clear of a bar along the foot of the screen, such as the home screen's buttons.
    void KeepBannerAbove(Widget& bar);
    void Hide();
    bool IsShown() const { return root->IsActive(); }
    void SetInteractable(bool state);
    void ClearListeners() { OnClicked = nullptr; }
    void HandleClick();

private:
    std::function<void()> OnClicked;
    Ref<Widget> bannerFloor;
};

/// On a canvas of its own, above the revive and end panels. It starts hidden.
TutorialPopupUI& BuildTutorialPopup();

} // namespace orsk
