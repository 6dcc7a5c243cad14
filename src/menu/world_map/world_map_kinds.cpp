/*
 * Gives each kind of map object its answer to a tap, which depends on the object's state. Rewards,
 * shortcuts and gates call `Unlock` once their conditions are met; this goes through the map's
 * manager, which changes the state and calls back `OnUnlock`, where a reward is paid out. Levels
 * only open a pop-up here. A region is no map object itself but groups them, so that a gate can
 * ask whether the region before its own has been uncovered.
 */
#include "menu/world_map/world_map_kinds.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/draw/sprite.h"
#include "engine/ui/graphics.h"
#include "menu/campaign/level_popup.h"

namespace orsk {
namespace {

/// Over all levels and difficulties.
int StarsHeld() {
    // Stands in for the total when there is no save, and is enough for a gate with the default
    // requirement of 5.
    constexpr int WithoutSave = 99;
    const PlayerSaveData* save = FindPlayerSave();
    if (!save) {
        return WithoutSave;
    }
    // Each difficulty counts separately: 3 stars on one and 2 on another add 5 for the same level.
    int total = 0;
    for (const auto& [level, byDifficulty] : save->levelStars) {
        for (const auto& [difficulty, stars] : byDifficulty) {
            total += stars;
        }
    }
    return total;
}

} // namespace

void WorldMapLevel::OnInteract() {
    if (GetState() == LevelState::Hidden) {
        Log::Info("Level {0} is {1}, cannot interact.", objectID, GetState());
    } else if (GetState() == LevelState::Locked) {
        Log::Info("[TOOLTIP] Level {0} is Locked! Complete previous levels.", objectID);
    } else if (auto* popup = LevelRewardsPanelUIController::Instance()) {
        Log::Info("Opening Info Panel for Level Index: {0}", levelIndex);
        popup->ShowForLevelIndex(levelIndex);
    } else {
        Log::Error("LevelRewardsPanelUIController Instance is NULL! Cannot show level info.");
    }
}

// The base sets the initial state and so must still run. `mainSprite` is unset when the object has
// its own look for some state, hence the check.
void WorldMapReward::Started() {
    WorldMapObject::Started();
    if (mainSprite) {
        mainSprite->SetSprite(resourceType->FlatIcon);
    }
}

void WorldMapReward::OnInteract() {
    if (GetState() == LevelState::Revealed) {
        Log::Info("Claiming Reward: {0}", objectID);
        // Leads to `OnUnlock` by way of the manager. The state is then `Unlocked`, so the next tap
        // only reports that the reward is claimed.
        Unlock();
    } else if (GetState() == LevelState::Locked) {
        Log::Info("[TOOLTIP] Reward {0} is Locked! Reach it to claim.", objectID);
    } else if (GetState() == LevelState::Unlocked) {
        Log::Info("Reward {0} already claimed.", objectID);
    }
}

// The payment sits here and not in `OnInteract`, so unlocking by another route, such as
// `UnlockLevel`, pays as well. The manager skips objects that are already unlocked, which keeps it
// from paying again.
void WorldMapReward::OnUnlock() {
    ResourceManager::Instance()->Earn(resourceType, amount, "WorldMapReward");
    Log::Info("Granted {0} {1}!", amount, resourceType->resourceName);
}

void WorldMapPaidReveal::OnInteract() {
    if (GetState() == LevelState::Revealed) {
        Log::Info("[SHORTCUT] Unlock for {0} {1}? (Right Click to Confirm)", costAmount, costResource->resourceName);
    } else if (GetState() == LevelState::Locked) {
        Log::Info("[SHORTCUT] Reach here to unlock purchase option.");
    } else if (GetState() == LevelState::Unlocked) {
        Log::Info("Shortcut already opened.");
    }
}

void WorldMapPaidReveal::TryPurchase() {
    const PurchaseScope purchase;
    // Tested before `Spend`, so that a shortcut already open cannot be paid for twice.
    if (GetState() == LevelState::Unlocked) {
        Log::Info("Shortcut already opened.");
    } else if (ResourceManager::Instance()->Spend(costResource, costAmount, "WorldMapShortcut")) {
        Log::Info("Purchase Successful! Opening path...");
        Unlock();
    } else {
        Log::Info("Not enough resources!");
    }
}

void WorldMapPaidReveal::OnUnlock() { Log::Info("Shortcut Unlocked!"); }

void WorldMapRegion::Created() {
    if (regionObjects.empty()) {
        for (WorldMapObject& mapObject : object.GetAllInChildren<WorldMapObject>()) {
            regionObjects.emplace_back(mapObject);
        }
    }
}

// Looks at levels alone and passes over rewards, shortcuts and gates. A level blocks only while it
// is `Hidden` and needs the fog to reveal it; one that is `Locked` or `Revealed` does not, so no
// level has to be won. A previous region without levels gives false.
bool WorldMapRegion::IsPreviousRegionCompleted() const {
    if (!previousRegion) {
        return true;
    }
    bool hasLevels = false;
    for (const Ref<WorldMapObject>& mapObject : previousRegion->regionObjects) {
        if (const auto* level = dynamic_cast<const WorldMapLevel*>(mapObject.Get())) {
            if (level->GetState() == LevelState::Hidden && level->requiresFogReveal) {
                return false;
            }
            hasLevels = true;
        }
    }
    return hasLevels;
}

void WorldMapRegionGate::OnInteract() {
    if (GetState() == LevelState::Revealed) {
        TryOpen();
    } else if (GetState() == LevelState::Locked) {
        Log::Info("[GATE] Reach previous levels to access this gate.");
    }
}

// The region is checked before the stars, so a player who lacks both is told about the region. A
// gate without a target region needs only stars: with 5 required, 4 keep it shut and 5 open it.
void WorldMapRegionGate::TryOpen() {
    if (targetRegion && !targetRegion->IsPreviousRegionCompleted()) {
        Log::Info("[GATE] Locked! Finish the previous region first.");
    } else if (const int held = StarsHeld(); held < requiredStarsToPass) {
        Log::Info("[GATE] Locked! You need {0} stars. You have {1}.", requiredStarsToPass, held);
    } else {
        Log::Info("[GATE] opening...");
        Unlock();
    }
}

void WorldMapRegionGate::OnUnlock() {
    Log::Info("[GATE] Gate Opened! Welcome to region: {0}", targetRegion ? targetRegion->regionID : "Unknown");
}

} // namespace orsk
