#pragma once

#include "engine/base/event.h"
#include "engine/scene/singleton.h"

namespace orsk {

enum class GameEndSource { Unknown, Campaign, Endless, BossRush, Tutorial };

/// Remembers the mode of the level that has just ended, so that the main menu can reopen its map or panel.
class GameEndRouter final : public Survivor<GameEndRouter> {
public:
    GameEndSource source = GameEndSource::Unknown;
    /// Kept and cleared with `source`.
    bool featureUnlocked = false;

    // The main menu answers each by toggling that mode's map.
    static inline StaticEvent<> OnReturnToCampaign;
    static inline StaticEvent<> OnReturnToEndless;
    static inline StaticEvent<> OnReturnToBossRush;

    /// Only takes note: the caller loads the scene.
    void GoToMainMenu(GameEndSource from, bool unlockedFeature = false);
    /// For the end of the menu's start-up. The source is kept for as long as the tutorial is unfinished.
    void HandleReturnFlow();
};

} // namespace orsk
