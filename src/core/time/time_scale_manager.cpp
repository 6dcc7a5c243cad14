/*
 * Sets the engine's time scale and announces each change. A pause leaves the stored speed alone,
 * so a level running at 1.5 resumes at 1.5.
 */
#include "core/time/time_scale_manager.h"

#include "engine/scene/scenes.h"

namespace orsk {

namespace {

constexpr float OpeningLevelSpeed = 1.5f;

} // namespace

void TimeScaleManager::Created() {
    if (Scenes::ActiveName() == "Level_Tutorial" || Scenes::ActiveName() == "Level_1") {
        SetTemporaryTimeScale(OpeningLevelSpeed);
    }
}

void TimeScaleManager::SetTimeScale(float timeScale) {
    Time::SetScale(timeScale);
    // Listeners get the scale read back from the engine.
    OnTimeScaleChanged(Time::Scale());
}

void TimeScaleManager::SetTemporaryTimeScale(float timeScale) {
    StoredTimeScale = timeScale;
    SetTimeScale(timeScale);
}

} // namespace orsk
