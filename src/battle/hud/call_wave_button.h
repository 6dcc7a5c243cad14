#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace orsk {

class Button;
class Image;
class Widget;

/// Calls the next wave: early when it is tapped, and by itself a few seconds after a wave has ended.
class CallWaveButton final : public Singleton<CallWaveButton> {
public:
    Ref<Button> button;
    Ref<Image> waveCooldownImage;
    /// What bobs and pulses while the button waits.
    Ref<Widget> animatedTarget;

    bool enableMoveY = true;
    /// In canvas units.
    float moveYAmplitude = 5;
    float moveYDuration = 0.8f;
    Ease moveEase = Ease::InOutSine;
    bool enableScalePulse = true;
    float scaleDelta = 0.1f;
    float scaleDuration = 0.8f;
    Ease scaleEase = Ease::InOutSine;

    void OnClick();
    /// Offers the button with no countdown, if there is a wave to call.
    void EnableButton();

private:
    void Started() override;

    bool HasWaveToCall() const;
    void OnWaveCalled();
    void OnWaveSpawnCompleted();
    void OnWaveEnd();
    void DisableButton();
    Routine Countdown();
    void StartTweens();
    void StopTweens();

    RoutineHandle countdown;
    bool waveAlreadyCalled = false;
    bool lastWaveCalled = false;
};

Widget& AddCallWaveButton(Object& parent);

} // namespace orsk
