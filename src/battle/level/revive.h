#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class Image;
class Label;
class Widget;

/// Counts the paid revives of the running level.
class ReviveSessionManager {
public:
    static constexpr int MaxRevives = 2;
    static inline Static<int> UsedRevives{0};

    static void ResetForNewLevel() { UsedRevives = 0; }
    static bool HasReviveLeft() { return *UsedRevives < MaxRevives; }
    static void RegisterReviveUse() { ++*UsedRevives; }
};

/// The offer to raise the fallen castles for a token. The game stands still while it counts down.
class RevivePanelController final : public Singleton<RevivePanelController> {
public:
    /// For a castle that has fallen and may be revived. Does nothing while an offer is open, or once the level is over.
    static void Open();

    float countdownDuration = 10;
    /// The strike on the enemies around each castle.
    float radius = 15;
    float damageAmount = 99999;

    Ref<Widget> countdownDial;
    Ref<Image> countdownRing;
    Ref<Label> countdownText;
    Ref<Label> reviveResourceText;
    Ref<Button> reviveButton;
    Ref<Button> menuButton;
    Ref<Button> tutorialReviveButton;

    void OnReviveClicked();
    void OnGiveUpClicked() { EndLevel("Revive:ResourceRefused"); }
    void OnTutorialReviveClicked();

private:
    void Enabled() override;

    Routine Countdown();
    Routine TutorialRevive();
    void ShowNumber(int seconds, float swell, float settleSeconds);
    void Revive();
    void EndLevel(std::string reason);
};

} // namespace orsk
