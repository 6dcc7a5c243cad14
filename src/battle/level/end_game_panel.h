#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/scene/singleton.h"

namespace orsk {

class EndGameView;

/// Closes a level's accounts: pays its loot, records a victory, saves, shows it all, and leads back to the menu.
class EndGamePanelController final : public Singleton<EndGamePanelController> {
public:
    Ref<EndGameView> view;

    /// `rewards` have been paid already. Leaves the game stopped.
    void ShowEndGame(bool isVictory, std::vector<RewardEntry> rewards);
    void ReturnMainMenu();
    /// The way on from the tutorial level, won or lost.
    void LoadNextLevel();

private:
    /// Returns the stars earned.
    int RecordVictory(std::vector<RewardEntry>& rewards);
};

void BuildEndGamePanel();

} // namespace orsk
