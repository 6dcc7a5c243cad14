/*
 * Turns arriving experience loot into levels, each of which asks the card manager for a hand.
 * Progress counts from the current level, not from the start, and listeners hear of it once per
 * gain, after every level-up it caused.
 */
#include "battle/level/level_up_controller.h"

#include "battle/cards/card_manager.h"
#include "battle/enemies/loot/loot_events.h"
#include "core/definitions/card_definition.h"
#include "core/resources/resource_type.h"
#include "engine/text/log.h"

namespace orsk {

// Levels 1 to 3 take 100, 150 and 200. From there each costs a fifth more: 240 for level 4, 288
// for level 5.
float GameplayLevelUpController::GetXpRequirement(int level) {
    constexpr int LastLinearLevel = 3;
    return level <= LastLinearLevel ? float(100 + 50 * (level - 1))
                                    : 200 * std::pow(1.2f, float(level - LastLinearLevel));
}

void GameplayLevelUpController::Created() {
    LootEvents::OnLootArrived.Add(*this, [this](const LootEvents::LootPacket& packet) {
        if (!packet.Type) {
            Log::Warning("[GameplayLevelUpController] HandleLootArrived: packet.Type is null!");
        } else if (packet.Type->Category == ResourceTypeSO::ResourceCategory::XP) {
            AddProgress(packet.Amount);
        }
    });
}

void GameplayLevelUpController::AddProgress(int value) {
    currentProgress = SaturatingAdd(currentProgress, value);
    // One gain can climb several levels: 260 at level 1 pays 100, then 150, and leaves 10 at level
    // 3.
    while (GetXpRequirement(currentLevel) <= float(currentProgress)) {
        currentProgress -= RoundToInt(GetXpRequirement(currentLevel));
        LevelUp();
    }
    ReportProgress();
}

void GameplayLevelUpController::LevelUp() {
    ++currentLevel;
    CardManager::Instance()->ActivateCards();
}

void GameplayLevelUpController::ResetProgress() {
    currentLevel = 1;
    currentProgress = 0;
    ReportProgress();
}

void GameplayLevelUpController::ReportProgress() const {
    OnLevelProgressChanged(currentProgress, RoundToInt(GetXpRequirement(currentLevel)), currentLevel);
}

} // namespace orsk
