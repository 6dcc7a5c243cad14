/*
 * Changes campaign progress in the player's save, from the buttons of the levels tab or from a
 * single key. Both ways share Unlock() and MoveTo(), which write to the live save in memory; the
 * handlers call SaveProgress() once their changes are complete. Map markers are redrawn after
 * completing a level and after the key, while the bulk unlock and lock buttons leave that to the
 * refresh button.
 */
#include "devtools/overlay/level_unlocks.h"

#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "menu/campaign/level_buttons.h"
#include "progress/campaign/difficulty_config.h"
#include "progress/campaign/level_database.h"
#include "progress/campaign/level_progression.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

void Unlock(const LevelData& level) {
    PlayerSaveData& save = PlayerSave();
    save.unlockedLevelIds.Add(level.id);
    save.unlockedLevelsByDifficulty[save.selectedDifficulty].Add(level.id);
}

// Unlocks first, so the current level is also an unlocked one on the selected difficulty.
void MoveTo(const LevelData& level) {
    Unlock(level);
    PlayerSave().currentLevelId = level.id;
}

// Does nothing in a scene without level markers or before a save is loaded, so callers need no
// check of their own.
void RefreshMarkers() {
    if (const SceneLevelManager* markers = SceneLevelManager::Instance(); markers && FindPlayerSave()) {
        markers->RefreshAllButtons();
    }
}

// Runs when the last level is completed, and needs a non-empty list. It opens the next difficulty
// but leaves the selected one alone. With a further difficulty the current level returns to the
// first; on the final one it stays at the last.
void FinishDifficulty(const std::vector<LevelData>& levels) {
    PlayerSaveData& save = PlayerSave();
    MapDiffuculty next{};
    if (!DifficultyConfig::TryGetNext(save.selectedDifficulty, next)) {
        Log::Info("[Admin] Tüm zorluklar tamamlandı! Nightmare son zorluktu.");
        save.currentLevelId = levels.back().id;
        return;
    }
    // Keeps the highest difficulty from being lowered. If the first is replayed while the third is
    // open, `next` is the second, which is already unlocked, so the stored value stays at the
    // third.
    if (DifficultyConfig::IsUnlocked(next, save.highestUnlockedDifficulty)) {
        Log::Info("[Admin] Bir üst zorluk zaten açık ({0}).", next);
    } else {
        save.highestUnlockedDifficulty = next;
        Log::Info("[Admin] Yeni zorluk açıldı: {0}", next);
    }
    save.currentLevelId = levels.front().id;
}

} // namespace

void LevelDebugPanel::SetupPanel() {
    unlockAllButton->Does(OnUnlockAll);
    lockAllButton->Does(OnLockAll);
    refreshSceneButtonsButton->Does(OnRefresh);
    completeCurrentLevelButton->Does(OnCompleteCurrent);
}

void LevelDebugPanel::OnUnlockAll() {
    const LevelDatabase* campaign = MetaSaveManager::EnsureLoaded().debugLevelDatabase;
    if (!campaign) {
        Log::Error("[LevelDebugPanel] LevelDatabase atanmadı.");
        return;
    }
    for (const LevelData& level : campaign->levels) {
        Log::Info("[Admin] Unlocked level is : {0}", level.id);
        Unlock(level);
    }
    SaveProgress();
    Log::Info("[Admin] All levels unlocked!");
}

void LevelDebugPanel::OnLockAll() {
    PlayerSaveData& save = *MetaSaveManager::EnsureLoaded().SaveData();
    save.unlockedLevelIds.Clear();
    // Only the selected difficulty loses its set; those of the others and the current level ID
    // remain.
    save.unlockedLevelsByDifficulty[save.selectedDifficulty].Clear();
    SaveProgress();
    Log::Info("[Admin] All levels locked!");
}

void LevelDebugPanel::OnRefresh() {
    RefreshMarkers();
    Log::Info("[Admin] Scene level buttons refreshed.");
}

void LevelDebugPanel::OnCompleteCurrent() {
    const LevelDatabase* campaign = MetaSaveManager::EnsureLoaded().debugLevelDatabase;
    if (!campaign) {
        Log::Warning("[Admin] LevelDatabase bulunamadı.");
        return;
    }
    const PlayerSaveData& save = PlayerSave();
    // A save without a current level starts at the first one. `save` refers to the live data, so
    // the ID that MoveTo() sets is the one read below.
    if (save.currentLevelId.empty()) {
        MoveTo(campaign->levels.front());
    }
    // Has to come before the move, since MoveTo() overwrites the current level ID.
    LevelProgressionSystem::SubmitStars(save.currentLevelId, LevelProgressionSystem::MostStars);
    Log::Info("[Admin] {0} - {1} tamamlandı → 3 yıldız.", save.selectedDifficulty, save.currentLevelId);

    // With 10 levels, index 3 gives 4 and moves on, while index 9 gives 10, which is past the end,
    // and finishes the difficulty.
    if (const int next = campaign->IndexOf(save.currentLevelId) + 1; next < Count(campaign->levels)) {
        MoveTo(campaign->levels[next]);
        Log::Info("[Admin] {0} - Yeni level açıldı: {1}", save.selectedDifficulty, save.currentLevelId);
    } else {
        FinishDifficulty(campaign->levels);
    }
    SaveProgress();
    RefreshMarkers();
    Log::Info("[Admin] CompleteCurrentLevel işlemi tamamlandı.");
}

void BuildLevelTab(Object& panel) {
    auto& tab = panel.Add<LevelDebugPanel>();
    Group& buttons = AddColumn(panel).StretchChildren();
    tab.unlockAllButton = AddButton(buttons, "UnlockAll", "Unlock all levels", Tone::Confirm);
    tab.lockAllButton = AddButton(buttons, "LockAll", "Lock all levels", Tone::Danger);
    tab.refreshSceneButtonsButton = AddButton(buttons, "RefreshMarkers", "Refresh the map", Tone::Neutral);
    tab.completeCurrentLevelButton = AddButton(buttons, "CompleteCurrent", "Complete the current level");
}

void OneKeyUnlockAllAndAdvanceDifficulty::Update() {
    if (!Input::DevKeyDown(triggerKey)) {
        return;
    }
    PlayerSaveData* save = FindPlayerSave();
    if (!save) {
        Log::Warning("[OneKeyUnlockAllAndAdvanceDifficulty] SaveData yok.");
        return;
    }
    // Each call overwrites the current level, so the last one in the list remains. The unlocks are
    // filed under the difficulty selected before the switch below.
    for (const LevelData& level : levelDatabase->levels) {
        MoveTo(level);
    }
    // Steps on from the highest unlocked difficulty, not the selected one, so each press opens one
    // more until none is left.
    if (MapDiffuculty next{}; DifficultyConfig::TryGetNext(save->highestUnlockedDifficulty, next)) {
        save->highestUnlockedDifficulty = next;
        if (alsoSelectNewDifficulty) {
            save->selectedDifficulty = next;
        }
        Log::Info("[OneKeyUnlockAllAndAdvanceDifficulty] Unlocked next difficulty: {0}", next);
    } else {
        Log::Info("[OneKeyUnlockAllAndAdvanceDifficulty] Zaten en yüksek zorluktasın; ilerisi yok.");
    }
    SaveProgress();
    RefreshMarkers();
}

} // namespace orsk::dev
