#pragma once

#include "devtools/overlay/debug_panel.h"

namespace orsk {
class LevelDatabase;
} // namespace orsk

namespace orsk::dev {

// Both tools unlock on the selected difficulty, and keep the older flat set of unlocks in step.

/// Unlocks, locks and completes the campaign's levels.
class LevelDebugPanel final : public Component, public IDebugPanel {
public:
    Ref<Button> unlockAllButton, lockAllButton, refreshSceneButtonsButton, completeCurrentLevelButton;

    void SetupPanel() override;
    static void OnUnlockAll();
    /// The stars stay.
    static void OnLockAll();
    static void OnRefresh();
    /// Gives the current level three stars, and moves on to the next level or difficulty.
    static void OnCompleteCurrent();
};

void BuildLevelTab(Object& panel);

/// One key that unlocks every level and opens the next difficulty.
class OneKeyUnlockAllAndAdvanceDifficulty final : public Component {
public:
    Ref<const LevelDatabase> levelDatabase;
    Key triggerKey = Key::F9;
    bool alsoSelectNewDifficulty = false;

private:
    void Update() override;
};

} // namespace orsk::dev
