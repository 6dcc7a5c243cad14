/*
 * Turns the noted source of the last level into the one event that reopens its map, once the meta
 * tutorial is complete.
 */
#include "progress/modes/game_end_router.h"

#include "core/save/meta_save_manager.h"

namespace orsk {

void GameEndRouter::GoToMainMenu(GameEndSource from, bool unlockedFeature) {
    source = from;
    featureUnlocked = unlockedFeature;
}

void GameEndRouter::HandleReturnFlow() {
    if (!PlayerSave().tutorialMetaCompleted) {
        return;
    }
    featureUnlocked = false;
    // Reset before the event goes out, so a second call raises nothing. Unknown and Tutorial are
    // used up silently.
    switch (std::exchange(source, GameEndSource::Unknown)) {
    case GameEndSource::Campaign: OnReturnToCampaign(); break;
    case GameEndSource::Endless: OnReturnToEndless(); break;
    case GameEndSource::BossRush: OnReturnToBossRush(); break;
    case GameEndSource::Unknown:
    case GameEndSource::Tutorial: break;
    }
}

} // namespace orsk
