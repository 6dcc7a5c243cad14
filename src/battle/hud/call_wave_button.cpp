/*
 * Offers the next wave to the player and calls it unasked when the countdown runs out. The wave
 * manager's events drive it: the end of spawning shows the button for an early call, the end of a
 * wave shows it with a countdown, and a call or a wave's start hides it. A tap and the countdown
 * both finish in `CallWave`, so they share `waveAlreadyCalled`, which lets one of them through per
 * wave. Showing and hiding also start and stop the idle motion.
 */
#include "battle/hud/call_wave_button.h"

#include "battle/waves/wave_manager.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"
#include "widgets/motion/sway.h"

namespace orsk {

namespace {

constexpr float CountdownSeconds = 5;

} // namespace

// The manager still counts the last wave as the next one when it reports the end of its spawning.
bool CallWaveButton::HasWaveToCall() const {
    const WaveManager& waves = *WaveManager::Instance();
    return waves.IsEndlessMode() || (waves.CanSpawnNextWave() && !lastWaveCalled);
}

void CallWaveButton::Started() {
    WaveManager& waves = *WaveManager::Instance();
    waves.OnWaveCalled.Add(*this, &CallWaveButton::OnWaveCalled);
    // From here on `HasWaveToCall` says no, unless the mode is endless, which ignores this flag.
    waves.OnLastWaveSpawned.Add(*this, [this] { lastWaveCalled = true; });
    waves.OnWaveStart.Add(*this, &CallWaveButton::DisableButton);
    waves.OnWaveSpawnCompleted.Add(*this, &CallWaveButton::OnWaveSpawnCompleted);
    waves.OnWaveEnd.Add(*this, &CallWaveButton::OnWaveEnd);
    EnableButton();
}

void CallWaveButton::EnableButton() {
    if (!HasWaveToCall()) {
        DisableButton();
        return;
    }
    object.SetActive(true);
    waveCooldownImage->SetFillAmount(1);
    StartTweens();
}

// Hiding the button also ends its countdown.
void CallWaveButton::DisableButton() {
    StopTweens();
    object.SetActive(false);
}

void CallWaveButton::OnWaveCalled() {
    // The flag goes up whoever called the wave, so a late tap is turned away in `OnClick`.
    waveAlreadyCalled = true;
    DisableButton();
}

void CallWaveButton::OnWaveSpawnCompleted() {
    waveAlreadyCalled = false;
    EnableButton();
}

void CallWaveButton::OnWaveEnd() {
    // The button has to be shown before the countdown starts, since hiding it ends its routines.
    EnableButton();
    Run(countdown, Countdown());
}

Routine CallWaveButton::Countdown() {
    waveAlreadyCalled = false;
    for (float timer = 0; timer < CountdownSeconds;) {
        timer += Time::Delta();
        // The ring empties as time passes: after 2.5 of the 5 seconds it is half full.
        waveCooldownImage->SetFillAmount(1 - timer / CountdownSeconds);
        co_await NextFrame();
    }
    // Raised ahead of the call, so that a tap from now on cannot call a second wave.
    waveAlreadyCalled = true;
    WaveManager::Instance()->CallWave();
}

void CallWaveButton::OnClick() {
    // Reads the flag and raises it in one step, so the second of two quick taps ends here.
    if (std::exchange(waveAlreadyCalled, true)) {
        Log::Warning("[CallWaveButton] OnClick() - waveAlreadyCalled is true, returning");
        return;
    }
    // Without this the countdown would run on and call another wave after the tap.
    countdown.Stop();
    waveCooldownImage->SetFillAmount(0);
    WaveManager& waves = *WaveManager::Instance();
    if (HasWaveToCall()) {
        waves.CallWave();
    } else {
        Log::Warning("[CallWaveButton] OnClick() - CanSpawnNextWave is false! currentWaveIndex: {0}, TotalWaves: {1}",
                     waves.CurrentWaveIndex(), waves.TotalWaves());
    }
}

void CallWaveButton::StartTweens() {
    // Starting from rest keeps the tweens from piling up when the button is enabled twice in a
    // row.
    StopTweens();
    if (enableMoveY) {
        WidgetTween::Slide(*animatedTarget, Direction::Vertical, moveYAmplitude, moveYDuration)
            .Eased(moveEase)
            .Loops(Tween::Forever, Loop::BackAndForth);
    }
    if (enableScalePulse) {
        // The absolute value makes the pulse swell whatever the sign: a delta of 0.1 or -0.1 gives
        // a peak of 1.1.
        Tween::Scale(*animatedTarget, 1 + std::abs(scaleDelta), scaleDuration)
            .Eased(scaleEase)
            .Loops(Tween::Forever, Loop::BackAndForth);
    }
}

void CallWaveButton::StopTweens() {
    Tween::KillAll(animatedTarget->object);
    // A killed tween leaves the face wherever it was, so offset and scale are put back by hand.
    animatedTarget->SetOffset({});
    animatedTarget->object.SetLocalScale(1);
}

Widget& AddCallWaveButton(Object& parent) {
    constexpr float Side = 172;
    const Theme& theme = Theme::Get();
    Button& button = AddTapArea(parent, "CallWave").Sized(Side);
    button.clickSound = theme.clickSound;
    CallWaveButton& call = button.object.Add<CallWaveButton>();
    call.button = button.Does(call, &CallWaveButton::OnClick);

    // The face moves and the tap area around it stays still, so the bobbing never shifts what can
    // be tapped.
    Group& face = AddGroup(button, "Face").Sized(Side - 8).CenteredAt(Anchor::Center).PassingTaps();
    call.animatedTarget = face;
    AddBox(face, "Rim",
           {.top = theme.outline, .radius = Side, .shadowColor = theme.dim, .shadowBlur = 8, .shadowOffset = {0, -6}})
        .Cover();
    // The track and the countdown ring have the same inset, so the track shows through where the
    // ring has emptied.
    AddImage(face, "Track", "ring").Colored(theme.panel).Cover(4);
    call.waveCooldownImage = AddImage(face, "Countdown", "ring").FillingFrom(FillFrom::Anticlockwise).Cover(4);
    call.waveCooldownImage->SetColor(Lit(theme.trim, 0.15f));
    const Color red = theme.Of(Tone::Danger);
    AddBox(face, "Disc",
           {.top = Lit(red, 0.18f),
            .bottom = InShade(red, 0.35f),
            .radius = Side,
            .borderWidth = 4,
            .borderColor = theme.outline})
        .Cover(17);
    AddIcon(face, "Horn", "horn", 104).CenteredAt(Anchor::Center, {0, 6});
    AddChip(face, "Caption", "CALL", Tone::Action).CenteredAt(Anchor::Bottom, {0, 12});
    return button;
}

} // namespace orsk
