/*
 * Closes a level: it pays the session's loot, records a victory, saves, and hands the outcome to
 * the view, whose button leads to the main menu. One list of rewards passes through these steps
 * and grows from the endless score and the loot to the unlocked towers, so they have to be done
 * before the view takes the list over. Saving comes after them, so that it includes what they
 * changed. A tutorial level takes its own path at several points, from its stars to its button.
 */
#include "battle/level/end_game_panel.h"

#include "battle/castle/castle_health.h"
#include "battle/hud/floating_text.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/level/end_game_view.h"
#include "battle/level/level_definition.h"
#include "battle/level/level_manager.h"
#include "battle/level/session_loot.h"
#include "battle/level/victory_unlocks.h"
#include "battle/waves/wave_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "progress/campaign/level_database.h"
#include "progress/campaign/level_progression.h"
#include "progress/campaign/level_reward_database.h"
#include "progress/modes/game_end_router.h"
#include "progress/online/game_backend_manager.h"
#include "progress/tutorial/tutorial_manager.h"
#include "widgets/kit.h"

namespace orsk {

namespace {

constexpr float FarewellDelay = 3;

void DetermineGameEndSource() {
    const GameModeManager& mode = *GameModeManager::Instance();
    GameEndRouter::Ensure().GoToMainMenu(mode.IsEndless()    ? GameEndSource::Endless
                                         : mode.IsBossRush() ? GameEndSource::BossRush
                                                             : GameEndSource::Campaign);
}

/// The score is ranked and listed: nothing is paid for it.
void SubmitEndlessScore(std::vector<RewardEntry>& rewards) {
    const int score = WaveManager::Instance()->endlessTotalScore;
    GameBackendManager::Ensure().SendLeaderboard(score);
    rewards.push_back({ResourceManager::Instance()->GetByID("EndlessScore"), score});
}

// Clearing has to come last, because the list shown to the player and the payment both draw on the
// session.
void PaySessionLoot(std::vector<RewardEntry>& rewards) {
    LootManager& loot = *LootManager::Instance();
    for (const auto& [resource, total] : loot.GetSessionLootSummary()) {
        rewards.push_back({resource, total});
    }
    loot.CommitSessionLoot();
    loot.ClearSession();
}

// The average of the castles' ratios, not the ratio of their sums: 100 of 100 and 50 of 200 give
// (1 + 0.25) / 2 = 0.625, where the sums would give 0.5. Without castles the result is 0, as Max
// prevents a division by zero.
float CastleHealthRatio() {
    const auto& castles = LevelManager::Instance()->CastleHealthComponents();
    float sum = 0;
    for (const CastleHealthComponent* castle : castles) {
        sum += castle->CurrentHealth / castle->MaxHealth;
    }
    return sum / float(Max(Count(castles), 1));
}

// The level's own table comes first; otherwise the level's position in the campaign picks one from
// the database. The caller has to be ready for null.
const LevelRewardSO* FindLevelReward(std::string_view levelId) {
    const LevelRewardSO* own = LevelManager::Instance()->CurrentLevelReward();
    return own ? own
               : Assets::Get<LevelRewardDatabaseSO>("LevelRewardDatabase")
                     .GetByIndex(LevelDatabase::Get().IndexOf(levelId));
}

} // namespace

void EndGamePanelController::ShowEndGame(bool isVictory, std::vector<RewardEntry> rewards) {
    // A tutorial level reports its mode only on leaving, in ReturnMainMenu.
    if (!IsTutorialLevel()) {
        DetermineGameEndSource();
    }
    FloatingTextSpawner::Instance()->DespawnAllFloatingTexts();
    if (GameModeManager::Instance()->IsEndless()) {
        SubmitEndlessScore(rewards);
    }
    PaySessionLoot(rewards);
    TimeScaleManager::Instance()->SetTimeScale(0);
    // A defeat records nothing and shows 0 stars, but its loot has been paid above all the same.
    const int stars = isVictory ? RecordVictory(rewards) : 0;
    SaveProgress();

    const WaveCount waves = CountWaves();
    view->waveText->SetText("{0}/{1}", waves.number, waves.TotalText());
    view->PlayEndGameSequence(isVictory, std::move(rewards), stars);
}

int EndGamePanelController::RecordVictory(std::vector<RewardEntry>& rewards) {
    const int stars = IsTutorialLevel() ? LevelProgressionSystem::MostStars : StarsForHealth(CastleHealthRatio());
    // The record's level id is only the one last selected, so a boss rush must not be credited to it.
    if (!GameModeManager::Instance()->IsCampaign()) {
        return stars;
    }
    PlayerSaveData& save = PlayerSave();
    // Without a selected level the victory goes to the id "0" on Normal, so that the steps below
    // have a level to work on.
    if (save.currentLevelId.empty()) {
        save.currentLevelId = "0";
        save.selectedDifficulty = MapDiffuculty::Normal;
    }
    if (IsTutorialLevel()) {
        // Counts real time, because ShowEndGame has already set the time scale to 0.
        AfterReal(FarewellDelay, [] { TutorialManager::Ensure().StartTutorialFromStep(TutorialSteps::Won); });
    } else {
        UnlockNextLevel(save.currentLevelId);
        // A replay can only improve the record: 2 stars after an earlier 3 leave it at 3.
        if (LevelProgressionSystem::GetLevelStars(save.currentLevelId) < stars) {
            LevelProgressionSystem::SubmitStars(save.currentLevelId, stars);
        }
    }
    TryUnlockNextDifficultyChainIfEligible(save.currentLevelId, save.selectedDifficulty);
    if (const LevelRewardSO* levelReward = FindLevelReward(save.currentLevelId)) {
        UnlockTowersFromLevelReward(*levelReward, rewards);
    } else {
        Log::Warning("[EndGamePanelController] Could not find LevelRewardSO from LevelManager or database!");
    }
    return stars;
}

void EndGamePanelController::ReturnMainMenu() {
    DetermineGameEndSource();
    Audio::StopAll();
    Scenes::Load("MainMenu");
}

// Serves the button of the tutorial level and leads to the main menu as well. The flag is set and
// saved before the scene changes, and it is one of the two that GameSpeedButton needs to show
// itself.
void EndGamePanelController::LoadNextLevel() {
    TutorialManager::LogTutorialStep(TutorialFunnel::LevelLeft);
    TimeScaleManager::Instance()->SetTimeScale(1);
    PlayerSave().tutorialInGameCompleted = true;
    SaveProgress();
    ReturnMainMenu();
}

void BuildEndGamePanel() {
    Canvas& canvas = NewCanvas("LevelEnd", Order::Dialog);
    EndGamePanelController& controller = canvas.object.Add<EndGamePanelController>();
    controller.view = AddEndGameView(canvas);
    Widget& footer = *controller.view->footer;
    if (IsTutorialLevel()) {
        AddButton(footer, "NextLevel", "Continue", Tone::Confirm)
            .AtLeast(420, 110)
            .Does(controller, &EndGamePanelController::LoadNextLevel);
    } else {
        AddButton(footer, "ReturnToMenu", "Continue", Tone::Confirm)
            .AtLeast(420, 110)
            .Does(controller, &EndGamePanelController::ReturnMainMenu);
    }
}

} // namespace orsk
