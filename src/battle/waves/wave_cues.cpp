/*
 * Turns the events of the wave manager and its spawner into banners with sounds, and into tutorial
 * steps. Both classes do their work through subscriptions made in their constructors, so the
 * manager must already have its spawner by then. The tutorial cues check the active scene and the
 * save before they act, and stay silent in other levels.
 */
#include "battle/waves/wave_cues.h"

#include "battle/abilities/spell_button.h"
#include "battle/heroes/hero_spawn.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/hud/wave_banner.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_spawner.h"
#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "progress/campaign/level_progression.h"
#include "progress/tutorial/tutorial_manager.h"

namespace orsk {

namespace {

constexpr float HeroDelay = 3;
constexpr float SpellDelay = 10;
constexpr std::string_view SpellKey = "Tutorial03.4";

void Announce(WaveBanner kind, std::string_view text, std::string_view sound) {
    // Without the gameplay UI the sound is dropped along with the banner.
    if (GameplayUI::Instance()) {
        ShowWaveBanner(kind, text);
        Audio::Play(sound);
    }
}

bool IsFirstLevelOnNormal() {
    return Scenes::ActiveName() == "Level_1" && TutorialManager::Instance() &&
           PlayerSave().selectedDifficulty == MapDiffuculty::Normal;
}

bool IsInTutorialLevel() {
    return Scenes::ActiveName() == "Level_Tutorial" && TutorialManager::Instance() &&
           !PlayerSave().tutorialInGameCompleted;
}

} // namespace

WaveAnnouncer::WaveAnnouncer(WaveManager& waves) {
    waves.OnWaveStart.Add(*this, [&waves] {
        // A wave with a boss gets no banner at its start; its announcement comes when the boss
        // spawns.
        if (!waves.GetCurrentWave()->HasBoss()) {
            Announce(WaveBanner::NewWave, "NEW WAVE!", "WaveHorn");
        }
    });
    waves.OnWaveEnd.Add(*this, [] { Announce(WaveBanner::WaveCleared, "WAVE CLEARED!", "Star"); });
    waves.waveSpawner->OnBossSpawned.Add(*this,
                                         [] { Announce(WaveBanner::BossIncoming, "BOSS INCOMING!", "BossRoar"); });
}

WaveTutorialCues::WaveTutorialCues(WaveManager& manager) : waves(manager) {
    manager.waveSpawner->OnPathStarted.Add(*this, &WaveTutorialCues::IntroduceHero);
    manager.OnWaveStart.Add(*this, [this] {
        // The level and difficulty are checked as the wave starts, not again when the delay has
        // passed.
        if (waves.CurrentWaveNumber() == tutorialWaveIndex && IsFirstLevelOnNormal()) {
            After(tutorialPublishDelay, [this] { OfferHeroAbility(); });
        }
    });
    // Here the delay comes first: OfferSpell checks for the tutorial level itself, once the 10
    // seconds are over.
    manager.waveSpawner->OnBossSpawned.Add(*this, [this] { After(SpellDelay, OfferSpell); });
}

void WaveTutorialCues::IntroduceHero() {
    // This runs for each path that starts, so the flag lets only one introduction through. A
    // single star on level "0" is enough to skip it.
    if (bjronspawned || !IsFirstLevelOnNormal() || LevelProgressionSystem::GetLevelStars("0") > 0) {
        return;
    }
    // Set before the delay, not after it, so that a second path starting within those 3 seconds
    // does not queue the step again.
    bjronspawned = true;
    AfterReal(HeroDelay, [] { TutorialManager::Instance()->StartTutorialFromStep(TutorialSteps::HeroJoins); });
    TutorialManager::LogTutorialStep(TutorialFunnel::HeroIntroduced);
}

void WaveTutorialCues::OfferHeroAbility() const {
    EventBus::Publish(tutorialEventKey);
    // The event goes out even when there is no hero spawner; only the unlocking is left out.
    if (const auto* hero = HeroInnitialization::Instance()) {
        hero->UnlockAbilityForTutorial();
    }
}

void WaveTutorialCues::OfferSpell() {
    if (IsInTutorialLevel()) {
        EventBus::Publish(SpellKey);
        if (const auto* spell = SpellButtonControler::Instance()) {
            spell->UnlockSpell();
        }
        TutorialManager::LogTutorialStep(TutorialFunnel::BossMet);
    }
}

} // namespace orsk
