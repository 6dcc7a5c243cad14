/*
 * Compares the player's current level with thresholds from the remote values, each falling back to
 * its constant while the cloud link is not ready or holds no such key.
 */
#include "progress/modes/unlock_requirements.h"

#include "core/save/meta_save_manager.h"
#include "progress/online/remote_config_manager.h"

namespace orsk {

int UnlockRequirements::BossRushLevel() { return RemoteConfigManager::GetInt("bossrush_level", DefaultBossRushLevel); }

int UnlockRequirements::EndlessLevel() { return RemoteConfigManager::GetInt("endless_level", DefaultEndlessLevel); }

int UnlockRequirements::ConverterLevel() {
    return RemoteConfigManager::GetInt("converter_level", DefaultConverterLevel);
}

int UnlockRequirements::OfflineGeneratorLevel() {
    return RemoteConfigManager::GetInt("offline_generator_level", DefaultOfflineGeneratorLevel);
}

// Reaching the level is enough: with a threshold of 4, level 4 opens the feature and level 3 does
// not.
bool UnlockRequirements::HasReached(int level) { return MetaSaveManager::Instance()->GetCurrentLevel() >= level; }

} // namespace orsk
