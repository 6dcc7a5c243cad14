#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"

namespace orsk {

class Label;
class Widget;
struct HomeScreen;

/// The menu's side of the game modes: the panel to choose one, each mode's own screen, and their locks.
class GameModePanels final : public Singleton<GameModePanels> {
public:
    Ref<Object> gameModePanel;
    Ref<Object> campaignMap;
    Ref<Object> bossRushPanel;
    Ref<Object> endlessPanel;
    /// The key counter, which takes the place of the resource bar while the boss-rush panel is open.
    Ref<Object> bossRushExtraUI;
    Ref<Object> resourceUI;

    std::vector<Ref<Widget>> buttons;
    Ref<Object> bossRushLockOverlay;
    Ref<Label> bossRushRequiredLevelText;
    Ref<Object> endlessLockOverlay;
    Ref<Label> endlessRequiredLevelText;
    float offsetY = -150;
    float animDuration = 0.4f;

    void ToggleGameModePanel();
    void ToggleCampaignMap() const;
    // A locked mode says which level opens it.
    void ToggleBossRushMap() const;
    void ToggleEndlessMap() const;
    /// Only brings the resource bar back.
    void CloseGameModePanel() const { ShowKeysForResources(false); }
    static void EnterEndless();

    void RefreshModeLocks() const;
    /// The buttons rise to their places, one after another.
    void PlayIntroAnimation();

private:
    void Started() override;
    void ShowKeysForResources(bool keys) const;

    Tween intro;
};

/// After the campaign map, under which it lies.
void BuildModePanel(HomeScreen& home);

} // namespace orsk
