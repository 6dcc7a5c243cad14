/*
 * Gives level tests a common way to start a level, wound its castles, drop loot and finish its
 * waves. The helpers act on the singletons of the running scene, so they work only after Start or
 * a launch, and a reference from CastleAt should not be kept across a relaunch.
 */
#pragma once

#include "battle/castle/castle_health.h"
#include "battle/enemies/loot/loot_events.h"
#include "battle/level/level_manager.h"
#include "battle/waves/wave_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace orsk {

/// A level that waits for its first wave, with no hand dealt, and the means to bring it to any of its ends.
class LevelSessionTest : public GameTest {
protected:
    // Scene and level id are separate: scene "Level_2" is played as id "1", so the two must be
    // changed together.
    void Start(const std::string& scene = "Level_2", const std::string& levelId = "1") {
        Launch(scene);
        PlayerSave().currentLevelId = levelId;
        PlayerSave().tutorialMetaCompleted = true;
    }

    static const ResourceTypeSO* Resource(std::string_view id) { return ResourceManager::Instance()->GetByID(id); }
    static int Owned(std::string_view id) { return ResourceManager::Instance()->GetResourceAmount(Resource(id)); }
    static CastleHealthComponent& CastleAt(int index = 0) {
        return *LevelManager::Instance()->CastleHealthComponents().at(index);
    }

    static void Drop(std::string_view id, int amount) { LootEvents::TriggerLootDropped({Resource(id), amount}); }
    static void FellCastle(int index = 0) { CastleAt(index).TakeDamage(1e6f, DamageType::Regular); }
    // The last spawn is announced first, so that the wave's end which follows is taken as the end
    // of the last wave.
    static void EndLastWave() {
        WaveManager::Instance()->OnLastWaveSpawned();
        WaveManager::Instance()->OnWaveEnd();
    }

    /// Returns the panel's title.
    std::string AwaitEndPanel() {
        player.WaitUntilVisible("EndPanel/Title");
        return driver::Player::Read("EndPanel/Title");
    }
};

} // namespace orsk
