#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class Label;
class Widget;

/// The waves as a player is told of them.
struct WaveCount {
    /// Never past the last.
    int number = 0;
    /// 0 when there is no end.
    int total = 0;

    std::string TotalText() const;
};

WaveCount CountWaves();

/// The hub of a level's interface: the wave counter, the places where features put their widgets, and the way to the
/// end panel.
///
/// What pauses the game must block the speed and pause buttons, with a backdrop on a canvas above `Order::Hud`.
class GameplayUI final : public Singleton<GameplayUI> {
public:
    Ref<Widget> MainCanvas;

    // ---- Slots. Each is an empty row that takes the size of what is added to it.
    /// The bottom left corner, up to 420 by 260. It hides with the bottom row, which ends the routines inside it.
    Ref<Widget> heroSlot;
    /// The bottom right corner, beside the call-wave button, up to 200 by 260. It hides with the bottom row too.
    Ref<Widget> spellSlot;
    /// The top centre, up to 760 wide. It is the place of `XPBar`'s parent, which a boss bar hides meanwhile.
    Ref<Widget> bossBarSlot;
    /// Where the wave banners appear. A hand of cards hides it, and the bottom row brings it back.
    Ref<Widget> bannerSlot;

    Ref<Label> waveText;
    Ref<Widget> XPBar;
    Ref<Widget> ResourceBar;
    std::vector<Ref<Object>> BottomUIObjects;
    Ref<Widget> CloudEffectImage;
    /// The tower panel borrows it, and adds to its `OnClick`.
    Ref<Button> globalDestroyButton;
    Ref<Widget> waveInfoPanel;
    Ref<Label> waveInfoText;

    void ShowGlobalDestroyButton(bool show);
    void ActivateBottomUI();
    void DeactivateBottomUI() { SetUIElementsActive(BottomUIObjects, false); }
    /// Leaves the map bare: no bottom row and no clouds.
    void ClearForPlacement();
    /// Shows the end panel after a moment of real time. The interface takes no more taps.
    void OpenEndGamePanel(bool didWeWin, std::vector<RewardEntry> rewards);
    /// Lists the enemies of a wave, by the names of their templates.
    void SetWaveInfo(const OrderedMap<std::string, int>& enemyInfo);
    static void SetUIElementsActive(const std::vector<Ref<Object>>& elements, bool isActive);

private:
    void Update() override;

    int shownWave = -1;
};

} // namespace orsk
