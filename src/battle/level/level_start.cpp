/*
 * Sets a built level in motion through small components on one object, which start in the order in
 * which BuildLevelStart adds them. The difficulty multipliers and the music's listener are
 * therefore in place before the tutorial level calls its first wave. The components reach the
 * waves, the cards and the wave button through their instances, so all of those must be built
 * first. Endless and boss-rush levels also carry a component that leaves the mode when it is
 * destroyed.
 */
#include "battle/level/level_start.h"

#include "battle/cards/card_manager.h"
#include "battle/cards/reroll.h"
#include "battle/hud/call_wave_button.h"
#include "battle/hud/time_buttons.h"
#include "battle/level/level_definition.h"
#include "battle/waves/wave_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "progress/campaign/difficulty_config.h"
#include "progress/tutorial/tutorial_manager.h"
#include "progress/tutorial/tutorial_popup.h"

namespace orsk {

namespace {

constexpr std::string_view GameplayMusic = "GameplayMusic";
constexpr float MusicVolume = 0.5f;
constexpr float TutorialDelay = 5;

} // namespace

void DifficultyApplier::Started() {
    const DifficultyEntry difficulty = DifficultyConfig::Get(PlayerSave().selectedDifficulty);
    WaveManager& waves = *WaveManager::Instance();
    waves.HealthMultiplier = difficulty.healthMultiplier;
    waves.SpeedMultiplier = difficulty.speedMultiplier;
}

void GameplaySoundManager::Started() {
    WaveManager::Instance()->OnWaveStart.Add(*this, &GameplaySoundManager::PlayMusic);
}

// Runs for one wave only: it takes itself off the event, so later waves do not start the track
// again.
void GameplaySoundManager::PlayMusic() {
    Audio::PlayMusic(GameplayMusic, MusicVolume);
    WaveManager::Instance()->OnWaveStart.RemoveAll(*this);
}

void GameplaySoundManager::Disabled() {
    // Another track may have taken over by now, and that one is left playing.
    if (Audio::PlayingMusic() == GameplayMusic) {
        Audio::StopMusic(0);
    }
}

// Done at creation rather than at start, because the card hand is added earlier and deals its
// first cards when it starts.
void GameplayBootstrapper::Created() {
    if (autoInitialize) {
        InitializeSystems();
    }
}

void GameplayBootstrapper::InitializeSystems() {
    // The button may still be inactive at this point, so the search includes hidden objects.
    CardManager::Instance()->RegisterRerollButtonUI(*Find<RerollButtonUI>(Hidden::Include));
    Log::Info("[GameplayBootstrapper] Reroll system registered.");
}

void InGameBootstrapper::Started() {
    if (PlayerSave().tutorialInGameCompleted || !IsTutorialLevel()) {
        return;
    }
    // Stays locked until a popup is hidden, so the player cannot call a second wave over the
    // opening words.
    CallWaveButton::Instance()->button->SetInteractable(false);
    if (!autoStartTutorial) {
        Log::Warning("[InGameBootstrapper] TutorialManager bulunamadı veya otomatik başlatım kapalı.");
        return;
    }
    PauseToggleButton::Instance()->toggleButton->SetActive(false);
    WaveManager::Instance()->CallWave();
    Log::Info("[InGameBootstrapper] Level_Tutorial: First wave auto-started.");
    TutorialManager::Ensure().FindPopUpUI().OnPopupHidden.Add(*this, &InGameBootstrapper::OnFirstPopupHidden);
    After(TutorialDelay, [this] { StartTutorial(); });
}

void InGameBootstrapper::StartTutorial() {
    TutorialManager& tutorial = TutorialManager::Ensure();
    tutorial.StartTutorial();
    // A popup that closed during the delay has already taken the listener off, so it is added
    // again for the tutorial's own popup.
    tutorial.FindPopUpUI().OnPopupHidden.Add(*this, &InGameBootstrapper::OnFirstPopupHidden);
    Log::Info("[InGameBootstrapper] Tutorial started after delay.");
}

void InGameBootstrapper::OnFirstPopupHidden() {
    CallWaveButton::Instance()->button->SetInteractable(true);
    TutorialManager::Ensure().FindPopUpUI().OnPopupHidden.Remove(*this, &InGameBootstrapper::OnFirstPopupHidden);
}

void BossRushSceneBootstrap::Started() {
    GameModeManager::Instance()->EnterBossRush();
    Log::Info("[BossRush] BossRushWaveStrategy will generate waves at runtime.");
    CallWaveButton::Instance()->EnableButton();
}

void ModeTeardown::Destroyed() {
    // The manager may already be gone when everything is torn down together.
    if (GameModeManager* modes = GameModeManager::Instance()) {
        modes->ExitBossRush();
    }
}

void BuildLevelStart(const LevelDefinition& level) {
    Object& start = NewObject("LevelStart");
    start.Add<DifficultyApplier>();
    start.Add<GameplaySoundManager>();
    start.Add<GameplayBootstrapper>();
    start.Add<InGameBootstrapper>();
    // A campaign level gets neither component. The boss-rush one inherits the teardown, so it
    // needs no second component for leaving the mode.
    if (level.mode == GameMode::Endless) {
        start.Add<ModeTeardown>();
    } else if (level.mode == GameMode::BossRush) {
        start.Add<BossRushSceneBootstrap>();
    }
}

} // namespace orsk
