#include "menu/campaign/level_start.h"

#include "core/save/meta_save_manager.h"
#include "engine/scene/scenes.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/campaign/level_database.h"
#include "progress/energy/energy_manager.h"
#include "progress/loadout/equip_manager.h"
#include "progress/modes/boss_rush_keys.h"
#include "progress/modes/game_mode_manager.h"
#include "progress/quests/quest_event_router.h"
#include "widgets/warnings/warnings.h"

namespace orsk {

bool RequireFullLoadout() {
    const bool full = EquipManager::HasValidCollection();
    if (!full) {
        Warnings().ShowCollectionPanel(WarningId::EmptyCollectionChooseOne);
    }
    return full;
}

void StartCampaignLevel(const LevelData& level) {
    PlayerSaveData& save = PlayerSave();
    if (Scenes::IsLoadPending() || !RequireFullLoadout()) {
        return;
    }
    if (!level.IsUnlocked(save.selectedDifficulty) || !Scenes::Exists(level.sceneName)) {
        Warnings().ShowCampaingPanelCustom("Win the level before this one to open it.");
        return;
    }
    // Written first, so that the spend's save takes it along.
    save.currentLevelId = level.id;
    const int cost = level.RequiredEnergy(save.selectedDifficulty);
    if (!MetaEnergyManager::Instance()->SpendEnergy(cost)) {
        Warnings().ShowCollectionPanel(WarningId::NotEnoughEnergy);
        return;
    }
    QuestEventRouter::OnEnergySpent(cost);
    QuestEventRouter::OnLevelCompleted();
    Scenes::Load(level.sceneName);
    AnalyticsHelpers::LogLoadoutSnapshot(save);
}

bool StartBossRush() {
    BossRushKeyMetaController& keys = *BossRushKeyMetaController::Instance();
    if (Scenes::IsLoadPending() || (keys.GetConfig().consumeKeyOnStart && !keys.TryConsumeOneKey())) {
        return false;
    }
    GameModeManager::Ensure().EnterBossRush();
    SaveProgress();
    return Scenes::Load(keys.GetConfig().bossRushSceneName);
}

} // namespace orsk
