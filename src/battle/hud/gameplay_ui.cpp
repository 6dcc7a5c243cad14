/*
 * Keeps the wave counter up to date and switches parts of a level's interface on and off for other
 * features. The counter is polled: `Update` asks `CountWaves` and touches the label when the
 * number differs from `shownWave`. The other methods act at once when called, except that the end
 * panel follows after a delay.
 */
#include "battle/hud/gameplay_ui.h"

#include "battle/abilities/ability_button.h"
#include "battle/abilities/spell_button.h"
#include "battle/level/end_game_panel.h"
#include "battle/waves/wave_manager.h"
#include "core/save/meta_save_manager.h"
#include "progress/modes/game_mode_manager.h"
#include "widgets/kit.h"

namespace orsk {

namespace {

constexpr float EndPanelDelay = 2;

} // namespace

std::string WaveCount::TotalText() const { return total > 0 ? ToText(total) : "∞"; }

WaveCount CountWaves() {
    const WaveManager& waves = *WaveManager::Instance();
    const int total = waves.TotalWaves();
    // Any of these means there is no end. It is passed on as a total of 0, which `TotalText` turns
    // into the infinity sign.
    if (total <= 0 || total == std::numeric_limits<int>::max() || GameModeManager::Instance()->IsEndless()) {
        return {waves.CurrentWaveNumber(), 0};
    }
    // With 10 waves, a manager that already counts an 11th still shows 10.
    return {Min(waves.CurrentWaveNumber(), total), total};
}

void GameplayUI::Update() {
    const WaveCount waves = CountWaves();
    // Stores the new number and compares the old one, so the label is rewritten and bumped once
    // per change. The initial -1 makes the first wave number count as a change.
    if (std::exchange(shownWave, waves.number) == waves.number) {
        return;
    }
    if (GameModeManager::Instance()->IsEndless()) {
        waveText->SetText("WAVE    {0}", waves.number);
    } else {
        waveText->SetText("WAVE    {0} / {1}", waves.number, waves.TotalText());
    }
    Bump(*waveText);
}

void GameplayUI::ShowGlobalDestroyButton(bool show) { globalDestroyButton->SetActive(show); }

void GameplayUI::ActivateBottomUI() {
    SetUIElementsActive(BottomUIObjects, true);
    CloudEffectImage->SetActive(false);
    bannerSlot->SetActive(true);
    // A level may have no spell button. Until the in-game tutorial is completed, its cooldown fill
    // is kept hidden.
    if (SpellButtonControler* spell = SpellButtonControler::Instance();
        spell && !PlayerSave().tutorialInGameCompleted) {
        spell->castButton->cooldownFill.SetActive(false);
    }
}

void GameplayUI::ClearForPlacement() {
    DeactivateBottomUI();
    CloudEffectImage->SetActive(false);
}

void GameplayUI::OpenEndGamePanel(bool didWeWin, std::vector<RewardEntry> rewards) {
    MainCanvas->SetInteractable(false);
    // Real time goes on when the game is paused or slowed. The rewards move into the callback, as
    // it runs long after this call has returned.
    AfterReal(EndPanelDelay, [didWeWin, rewards = std::move(rewards)] {
        EndGamePanelController::Instance()->ShowEndGame(didWeWin, rewards);
    });
}

void GameplayUI::SetWaveInfo(const OrderedMap<std::string, int>& enemyInfo) {
    // An empty list hides the panel.
    waveInfoPanel->SetActive(!enemyInfo.IsEmpty());
    if (enemyInfo.IsEmpty() || GameModeManager::Instance()->IsEndless()) {
        return;
    }
    std::string text = "Enemies:";
    for (const auto& [name, count] : enemyInfo) {
        text += Format("\n• {0}: {1}", name, count);
    }
    waveInfoText->SetText(text);
}

void GameplayUI::SetUIElementsActive(const std::vector<Ref<Object>>& elements, bool isActive) {
    // Empty references are passed over, so the list may name objects that are gone.
    for (Object* element : elements) {
        if (element) {
            element->SetActive(isActive);
        }
    }
}

} // namespace orsk
