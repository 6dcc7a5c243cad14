#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Image;
class Label;

/// A bare interface for scenes without a level session. It sets the engine's speed itself.
class UIController final : public Singleton<UIController> {
public:
    Ref<Label> goldTMText;
    Ref<Object> pauseScreen;
    std::vector<Ref<Object>> stars;

    void UpdateGoldText(int goldCount);
    void UpdateStarDisplay(int starCount);
    void PauseUnpauseGame();
    /// Without the screen.
    void PauseUnpauseSimple() { SetPaused(isPaused = !isPaused); }
    void UpdatePreviousTimeScale(float newTimeScale) { previousTimeScale = newTimeScale; }

private:
    void SetPaused(bool paused);

    float previousTimeScale = 1;
    bool isPaused = false;
};

/// The pictures of a loadout's hero, ability and spell.
class GameplayBottomLeftPanel final : public Component {
public:
    Ref<Image> HeroPortreImage;
    Ref<Image> HeroAbilityImage;
    Ref<Image> SpellImage;
};

/// An action for a button that closes something for good.
struct DestroyButton {
    static void CallDestroy(Object& go) { go.Destroy(); }
};

/// An action for a button that hides something.
struct HideButton {
    static void CallHide(Object& go) { go.SetActive(false); }
};

} // namespace orsk
