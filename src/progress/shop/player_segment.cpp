/*
 * Derives the player's segment from the total spent in the shop and keeps it in step with the
 * save. The stored segment is read once, and a purchase writes it back only if it has changed.
 */
#include "progress/shop/player_segment.h"

#include "core/save/meta_save_manager.h"

namespace orsk {

void PlayerSegmentManager::Initialize() { CurrentSegment = PlayerSave().playerSegment; }

PlayerSegment PlayerSegmentManager::CalculateSegment() {
    const float total = PlayerSave().totalSpentonShop;
    if (total == 0 && PlayerSave().tutorialMetaCompleted) {
        return PlayerSegment::Starter;
    }
    // Tested from the top down with exclusive bounds: a total of 200 is still Dolphin, and 40
    // still Minnow.
    if (total > 200) {
        return PlayerSegment::Whale;
    }
    if (total > 40) {
        return PlayerSegment::Dolphin;
    }
    return total > 5 ? PlayerSegment::Minnow : PlayerSegment::Passive;
}

void PlayerSegmentManager::UpdateOnPurchase() {
    if (const PlayerSegment segment = CalculateSegment(); segment != CurrentSegment) {
        CurrentSegment = segment;
        PersistSegment();
    }
}

void PlayerSegmentManager::PersistSegment() const {
    PlayerSave().playerSegment = CurrentSegment;
    SaveProgress();
}

void PlayerSegmentSystem::Innit() {
    if (!Manager) {
        Manager.emplace().Initialize();
    }
}

} // namespace orsk
