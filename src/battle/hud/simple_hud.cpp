/*
 * Shows gold and stars, and pauses by setting the engine's time scale to 0.
 */
#include "battle/hud/simple_hud.h"

#include "engine/time/time.h"
#include "engine/ui/graphics.h"

namespace orsk {

void UIController::UpdateGoldText(int goldCount) { goldTMText->SetText(ToText(goldCount)); }

void UIController::UpdateStarDisplay(int starCount) {
    for (int i = 0; i < Count(stars); ++i) {
        stars[i]->SetActive(i < starCount);
    }
}

void UIController::PauseUnpauseGame() {
    const bool pausing = !pauseScreen->IsActiveSelf();
    pauseScreen->SetActive(pausing);
    SetPaused(pausing);
}

void UIController::SetPaused(bool paused) {
    // Saved before the scale is set to 0, or unpausing would restore 0.
    if (paused) {
        previousTimeScale = Time::Scale();
    }
    Time::SetScale(paused ? 0 : previousTimeScale);
}

} // namespace orsk
