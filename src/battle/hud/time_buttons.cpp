/*
 * Two buttons steer the pace of a battle through TimeScaleManager: one switches between the scales
 * 1 and 2, the other pauses and lays a menu over the interface. The speed label follows the
 * manager's change event rather than the click, so it also reacts to changes made elsewhere. The
 * overlay is built for each pause and destroyed on resuming. The pause button, the overlay's
 * background and its Resume button all run the same toggle, and the speed button ends a pause
 * through it too.
 */
#include "battle/hud/time_buttons.h"

#include "core/save/meta_save_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/scene/scenes.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"

namespace orsk {

namespace {

constexpr float OverlaySeconds = 0.5f;

/// The loot is left behind, but a token that was spent stays spent.
void QuitLevel() {
    SaveProgress();
    Scenes::Load("MainMenu");
}

void AddPauseMenu(Object& overlay, PauseToggleButton& pause) {
    const Theme& theme = Theme::Get();
    Box& frame = AddPanel(overlay, "Frame").Width(700).CenteredAt(Anchor::Center, {0, -20}).StretchChildren();
    frame.Gap(theme.padding).Padding({80, 84, 80, 52});
    AddRibbon(frame, "Ribbon", "Paused", Tone::Premium).CenteredAt(Anchor::Top, {0, -8});

    Group& crest = AddGroup(frame, "Crest").Height(210);
    AddHalo(crest, theme.Of(Tone::Premium).WithAlpha(0.5f)).Sized(560, 300).CenteredAt(Anchor::Center);
    AddIcon(crest, "Emblem", "logo", 210);

    AddButton(frame, "Resume", "Resume", Tone::Confirm)
        .WithIcon("play")
        .Height(120)
        .Does(pause, &PauseToggleButton::OnTogglePause);
    AddButton(frame, "Quit", "Quit", Tone::Danger).WithIcon("exit").Does(QuitLevel);
    AddLabel(frame, "Hint", "Quitting leaves this battle's loot behind.", TextStyle::Muted);
}

} // namespace

void GameSpeedButton::Created() {
    TimeScaleManager::Instance()->OnTimeScaleChanged.Add(*this, &GameSpeedButton::HandleTimeScaleChanged);
    // Both flags are read here once, so finishing a tutorial during the level does not bring the
    // button up by itself.
    object.SetActive(PlayerSave().tutorialInGameCompleted && PlayerSave().tutorialMetaCompleted);
}

// The brisk pace of the opening levels is their normal speed.
void GameSpeedButton::HandleTimeScaleChanged(float newScale) {
    // Whatever is not close to 0 or 2 reads as 1x, so a scale of 1.3 does too.
    speedText->SetText(Approximately(newScale, 0) ? "||" : Approximately(newScale, 2) ? "2x" : "1x");
    // A stop leaves the tone alone, so the button keeps showing the speed that was chosen before
    // it.
    if (newScale > 0) {
        Get<ToneButton>()->SetTone(Approximately(newScale, 2) ? Tone::Action : Tone::Neutral);
    }
}

void GameSpeedButton::OnButtonClick() {
    isDoubled = !isDoubled;
    TimeScaleManager::Instance()->SetTemporaryTimeScale(isDoubled ? 2 : 1);
    // Goes through the pause button, so that its overlay and icon change along with the pause.
    PauseToggleButton::Instance()->ForceResumeIfPaused();
}

void PauseToggleButton::OnTogglePause() {
    isPaused = !isPaused;
    if (isPaused) {
        TimeScaleManager::Instance()->PauseGame();
        ShowOverlay();
    } else {
        TimeScaleManager::Instance()->ResumeGame();
        // ShowOverlay has set this at the start of the same pause, so there is an overlay to
        // destroy.
        activePausedUI->object.Destroy();
    }
    UpdateIcon();
}

// The test matters: a bare toggle would pause a game that is running.
void PauseToggleButton::ForceResumeIfPaused() {
    if (isPaused) {
        OnTogglePause();
    }
}

void PauseToggleButton::ShowOverlay() {
    Group& overlay = AddGroup(*uiCanvasParent, "PauseOverlay").Bleed();
    activePausedUI = overlay;
    // Larger than the window, which it has to cover while the overlay bounces.
    Button& background = AddTapArea(overlay, "Background").Cover(-100).Does(*this, &PauseToggleButton::OnTogglePause);
    background.paint.top = Theme::Get().dim;
    background.showsState = false;
    AddPauseMenu(overlay, *this);

    WidgetTween::Fade(overlay, 1, OverlaySeconds).From(0.f);
    Tween::Scale(overlay, 1, OverlaySeconds).From(1.3f).Eased(Ease::OutBack);
}

void PauseToggleButton::UpdateIcon() {
    // The image stretches its sprite to the given size, so the two signs need their own
    // proportions.
    buttonIcon->SetSprite(isPaused ? "play" : "pause").Sized(44, isPaused ? 44 : 57);
}

void AddSpeedButton(Object& parent) {
    ToneButton& button = AddIconButton(parent, "Speed", {}).SetText("1x");
    GameSpeedButton& speed = button.object.Add<GameSpeedButton>();
    speed.speedText = button.label;
    button.Does(speed, &GameSpeedButton::OnButtonClick);
}

void AddPauseButton(Object& parent, Widget& overlayParent) {
    ToneButton& button = AddIconButton(parent, "Pause", {});
    PauseToggleButton& pause = button.object.Add<PauseToggleButton>();
    pause.toggleButton = button.Does(pause, &PauseToggleButton::OnTogglePause);
    pause.buttonIcon = AddImage(button, "Sign").SetFit(SpriteFit::Stretch);
    pause.uiCanvasParent = overlayParent;
}

} // namespace orsk
