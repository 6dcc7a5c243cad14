/*
 * Decides whether a campaign level or the boss rush may start, takes its price and loads its
 * scene. The checks for a pending load come before any charge, and each charge is made inside a
 * purchase scope that lasts until the function returns.
 */
#include "menu/campaign/level_start.h"

#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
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
    // A pending load is tested first, so a second tap during it neither charges again nor raises a
    // warning.
    if (Scenes::IsLoadPending() || !RequireFullLoadout()) {
        return;
    }
    // A missing scene is refused here, before the energy is spent.
    if (!level.IsUnlocked(save.selectedDifficulty) || !Scenes::Exists(level.sceneName)) {
        Warnings().ShowCampaingPanelCustom("Win the level before this one to open it.");
        return;
    }
    // The energy, the level chosen and the quests' count of it reach the file together.
    const PurchaseScope purchase;
    save.currentLevelId = level.id;
    const int cost = level.RequiredEnergy(save.selectedDifficulty);
    if (!MetaEnergyManager::Instance()->SpendEnergy(cost)) {
        Warnings().ShowCollectionPanel(WarningId::NotEnoughEnergy);
        return;
    }
    // The quests hear of the energy after it was really spent, so a refusal does not count.
    QuestEventRouter::OnEnergySpent(cost);
    QuestEventRouter::OnLevelCompleted();
    Scenes::Load(level.sceneName);
    AnalyticsHelpers::LogLoadoutSnapshot(save);
}

bool StartBossRush() {
    BossRushKeyMetaController& keys = *BossRushKeyMetaController::Instance();
    if (Scenes::IsLoadPending()) {
        return false;
    }
    const PurchaseScope purchase;
    // With consumeKeyOnStart off, the right side is not evaluated: no key is asked for and none is
    // taken.
    if (keys.GetConfig().consumeKeyOnStart && !keys.TryConsumeOneKey()) {
        return false;
    }
    GameModeManager::Ensure().EnterBossRush();
    SaveProgress();
    return Scenes::Load(keys.GetConfig().bossRushSceneName);
}

} // namespace orsk
