#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

enum class GameMode { Campaign, BossRush, Endless };

/// The mode of the next or the running level. Every run of the application starts in the campaign.
class GameModeManager final : public Survivor<GameModeManager> {
public:
    GameMode current = GameMode::Campaign;

    bool IsCampaign() const { return current == GameMode::Campaign; }
    bool IsBossRush() const { return current == GameMode::BossRush; }
    bool IsEndless() const { return current == GameMode::Endless; }

    void EnterBossRush() { current = GameMode::BossRush; }
    /// Also leaves the endless mode.
    void ExitBossRush() { current = GameMode::Campaign; }
};

} // namespace orsk
