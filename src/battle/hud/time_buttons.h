#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class Image;
class Label;
class Widget;

/// Switches between double and normal speed, for a player who has finished both tutorials.
class GameSpeedButton final : public Component {
public:
    Ref<Label> speedText;

    /// Also ends a pause of the pause button.
    void OnButtonClick();

private:
    void Created() override;
    void HandleTimeScaleChanged(float newScale);

    bool isDoubled = false;
};

/// Pauses the game behind an overlay, which is also the only way to leave a level early.
class PauseToggleButton final : public Singleton<PauseToggleButton> {
public:
    Ref<Button> toggleButton;
    Ref<Image> buttonIcon;
    Ref<Widget> uiCanvasParent;

    void OnTogglePause();
    void ForceResumeIfPaused();

private:
    void Created() override { UpdateIcon(); }
    void ShowOverlay();
    void UpdateIcon();

    Ref<Widget> activePausedUI;
    bool isPaused = false;
};

void AddSpeedButton(Object& parent);
void AddPauseButton(Object& parent, Widget& overlayParent);

} // namespace orsk
