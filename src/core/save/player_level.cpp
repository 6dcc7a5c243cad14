/*
 * Turns experience into player levels: one grant pays for as many levels as it covers, each is
 * announced as it is gained, and a single save at the end stores them all.
 */
#include "core/save/meta_save_manager.h"

#include <cmath>

namespace orsk {

int MetaSaveManager::GetXPThresholdForLevel(int level) {
    // Each level costs a fifth more: 100 for level 1, 120 for 2, 144 for 3. The floor keeps the
    // result at 1 or more.
    return Max(RoundToInt(100 * std::pow(1.2f, static_cast<float>(level) - 1)), 1);
}

int MetaSaveManager::GetCurrentLevel() const { return saveData ? saveData->playerLevel : 1; }

int MetaSaveManager::GetCurrentXP() const { return saveData ? saveData->currentXP : 0; }

void MetaSaveManager::AddXP(int amount) {
    PlayerSaveData& data = PlayerSave();
    data.currentXP = SaturatingAdd(data.currentXP, amount);
    while (data.currentXP >= GetXPToNextLevel()) {
        data.currentXP -= GetXPToNextLevel();
        // Set before GainLevel, so that whatever OnPlayerLevelUp reaches finds both fields up to
        // date. After several levels in one grant only the last is remembered.
        data.hasUnclaimedLevelUp = true;
        data.lastUnclaimedLevel = SaturatingAdd(data.playerLevel, 1);
        GainLevel();
    }
    OnXPChanged(data.currentXP, GetXPToNextLevel());
    Save();
}

void MetaSaveManager::GainLevel() {
    // The pointer is used untested, so a record must be loaded first. Saving is left to the
    // caller, which can then gain several levels for one write.
    saveData->playerLevel = SaturatingAdd(saveData->playerLevel, 1);
    OnPlayerLevelUp(saveData->playerLevel);
}

} // namespace orsk
