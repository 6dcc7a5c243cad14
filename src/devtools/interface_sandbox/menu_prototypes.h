#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace orsk {
class Widget;
} // namespace orsk

namespace orsk::dev {

/// An easing by the fourth power, which gathers speed or else loses it.
Curve InQuart();
Curve OutQuart();

// These set the time scale themselves, and touch neither the save nor the sound.

/// A pause menu with switches for sound and music, which asks before it restarts or quits.
class MenuManager final : public Component {
public:
    Ref<Object> menu, menuPanel;
    Ref<Object> soundOnIcon, soundOffIcon, musicOnIcon, musicOffIcon;
    Ref<Object> confirmRestartPanel, confirmQuitPanel, confirmationBasePanel;

    void ToggleMenu() const;
    void ResumeGame() const;
    void OnCloseButtonClicked() const { ResumeGame(); }
    void OnContinueButtonClicked() const { ResumeGame(); }
    void RequestRestart() const { ShowConfirmation(confirmRestartPanel); }
    void RequestQuit() const { ShowConfirmation(confirmQuitPanel); }
    static void ConfirmRestart();
    static void ConfirmQuit();
    void CancelConfirmation() const;
    void ToggleMusic();
    void ToggleSound();

private:
    void Started() override;
    void ShowMenu(bool shown) const;
    /// Null shows none.
    void ShowConfirmation(const Object* question) const;

    bool isSoundOn = true;
    bool isMusicOn = true;
};

/// The heads-up buttons for pause, double speed and the menu.
class MenuObjectsConrols final : public Component {
public:
    Ref<Object> menuPanel, menu;
    Ref<Object> pauseIcon, playIcon;

    void OnImageClicked_PausePlay();
    void OnImageClicked_ToggleGameSpeed();
    /// Closing the menu lets the game run, paused or not.
    void OnImageClicked_ToggleMenu() const;

private:
    float RunningSpeed() const { return isSpeedUp ? 2 : 1; }

    bool isPaused = false;
    bool isSpeedUp = false;
};

/// A panel that grows downwards at a tap, and then shows its entries one after another.
class MenuPanelAnimator final : public Component {
public:
    Ref<Widget> mainImage;
    Ref<Widget> targetPanel;
    /// A missing one keeps its place in the timing.
    std::vector<Ref<Object>> elements;
    float heightAnimationDuration = 0.5f;
    float elementAnimationDuration = 0.75f;
    float targetHeight = 300;
    float targetScale = 0.9f;

    void OnImageClicked();
    void StartExpand() { Run(Expand()); }
    void StartCollapse() { Run(Collapse()); }

private:
    void Started() override;
    Routine Expand();
    Routine Collapse();
    /// Starts `animate` on each element in turn, and waits for the last to end.
    Routine Stagger(bool backwards, std::function<void(Object&)> animate);
    Tween ResizeTo(float height, const Curve& ease) const;

    float originalHeight = 0;
    bool isAnimating = false;
    bool isExpanded = false;
};

/// Swells and shrinks its object in real time for as long as it is enabled.
class UIBounce final : public Component {
public:
    float bounceScale = 1.1f;
    float bounceDuration = 0.4f;

    void StartBounce();
    void StopBounce();

private:
    void Created() override { originalScale = object.LocalScale(); }
    void Enabled() override { StartBounce(); }
    void Disabled() override { StopBounce(); }

    Vec3 originalScale = Vec3::One;
    Tween bounce;
};

/// Slides its object to and fro about the place where it starts.
class UI_DenemeObjects final : public Component {
public:
    float speed = 3;
    float moveDistance = 5;

private:
    void Started() override { startX = Position().x; }
    void Update() override;

    float startX = 0;
    bool movingForward = true;
};

} // namespace orsk::dev
