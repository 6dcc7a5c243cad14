#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

/// The game speed of a scene, and the speed that a pause returns to.
///
/// A level's builder binds it, so that it hears the very first hand: the hand opening to `PauseGame`, and both a
/// card that is not a tower being chosen and a tower being built to `ResumeGame`.
class TimeScaleManager final : public Singleton<TimeScaleManager> {
public:
    float StoredTimeScale = 1;
    Event<float> OnTimeScaleChanged;

    /// Leaves `StoredTimeScale` alone.
    void SetTimeScale(float timeScale);
    /// Sets both the speed and `StoredTimeScale`.
    void SetTemporaryTimeScale(float timeScale);
    void PauseGame() { SetTimeScale(0); }
    void ResumeGame() { SetTimeScale(StoredTimeScale); }
    void RestoreTimeScale() { ResumeGame(); }

private:
    /// Sets the brisk pace of the two opening levels, before anything starts and can pause.
    void Created() override;
};

/// Puts a scene that has no `TimeScaleManager` back to normal speed.
class TimeController final : public Component {
    void Started() override { Time::SetScale(1); }
};

} // namespace orsk
