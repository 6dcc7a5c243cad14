/*
 * Offers a revive while the game is paused, and ends in one of two ways: Revive restores the
 * castles and resumes play, or EndLevel reports the fall as final. Open builds the panel, and
 * Enabled then picks between a countdown that ends the level by itself and a free tutorial revive
 * without a time limit. Since game time stands still, the waits and tweens run on real time. A
 * click and the countdown can meet in one frame, so the panel's doomed state decides which of them
 * counts.
 */
#include "battle/level/revive.h"

#include "battle/cards/card_manager.h"
#include "battle/castle/castle_gameplay_ui.h"
#include "battle/castle/castle_health.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/level/level_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "core/time/time_scale_manager.h"
#include "engine/audio/audio.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/tutorial/tutorial_manager.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"

namespace orsk {

namespace {

constexpr float FreeReviveDelay = 0.5f;
constexpr float UrgentSeconds = 5;

// White fades to orange, then orange to red. With 10 seconds left the share is 2, which gives
// white; 7.5 is halfway to orange, 5 is orange, 2.5 is halfway to red, and 0 is red.
Color CountdownColor(float secondsLeft) {
    constexpr Color Orange{1, 0.65f, 0, 1};
    const float share = secondsLeft / UrgentSeconds;
    return share > 1 ? Lerp(Orange, Color::White, share - 1) : Lerp(Color::Red, Orange, share);
}

/// The token, in a ring that runs out, with the seconds on its rim.
void AddDial(Object& parent, RevivePanelController& panel, const ResourceTypeSO& token) {
    const Theme& theme = Theme::Get();
    Group& dial = AddGroup(parent, "Dial").Sized(300);
    AddHalo(dial, Lit(theme.trim, 0.3f).WithAlpha(0.55f)).Cover({-170, -70});
    AddBox(dial, "Well", WellPaint(150)).Cover();
    AddImage(dial, "Track", "ring").Colored(theme.outline).Cover(6);
    panel.countdownRing =
        AddImage(dial, "Ring", "ring").FillingFrom(FillFrom::Anticlockwise).Colored(theme.trim).Cover(6);
    Breathe(AddIcon(dial, "Token", token.resourceIcon, 170), 1.1f);

    Box& seconds = AddBox(dial, "Seconds", RimmedPaint(theme.inset, 60)).Sized(120).CenteredAt(Anchor::Bottom, {0, 14});
    panel.countdownDial = seconds;
    panel.countdownText = AddLabel(seconds, "Countdown", {}, TextStyle::Title);
}

void BuildRevivePanel() {
    const Wiring wiring;
    const ResourceTypeSO& token = *ResourceManager::Instance()->reviveTokenResource;
    Canvas& canvas = NewCanvas("ReviveOffer", Order::Popup);
    // Enabled and its routines use the labels, the dial and the buttons at once, so every
    // reference must be assigned before the panel is enabled.
    RevivePanelController& panel = canvas.object.Add<RevivePanelController>();
    Dialog& dialog = AddDialog(canvas, "RevivePanel", "The Castle Falls!", 940).WithoutClose();
    dialog.body.Gap(Theme::Get().largeGap * 1.8f).Padding({0, 16, 0, 0});

    AddDial(dialog.body, panel, token);
    AddParagraph(dialog.body, "Pitch", "Raise the walls again, and smite every foe at the gate.");
    IconValue& owned = AddCounter(dialog.body, "Tokens", token.resourceIcon).At(Anchor::TopRight, {0, -10});
    owned.AtLeast(150);
    panel.reviveResourceText = owned.label;

    dialog.footer.AtLeast(0, Theme::Get().buttonHeight);
    panel.menuButton = AddButton(dialog.footer, "GiveUp", "Give Up", Tone::Neutral)
                           .Does(panel, &RevivePanelController::OnGiveUpClicked);
    panel.reviveButton = AddPriceButton(dialog.footer, "Revive", "Revive").SetPrice(token.resourceIcon, 1);
    panel.reviveButton->Does(panel, &RevivePanelController::OnReviveClicked);
    // Starts hidden, and is shown only by TutorialRevive, which hides the two other buttons.
    panel.tutorialReviveButton = AddButton(dialog.footer, "FreeRevive", "Free Revive", Tone::Confirm)
                                     .Does(panel, &RevivePanelController::OnTutorialReviveClicked)
                                     .Inactive();
    dialog.Open();
}

} // namespace

void RevivePanelController::Open() {
    // A panel that is being destroyed can still be the instance. It does not count as an open
    // offer, so a castle that falls right after a revive gets a new one.
    if ((!Instance() || Instance()->IsDoomed()) && !LevelManager::Instance()->IsGameEnded()) {
        BuildRevivePanel();
    }
}

void RevivePanelController::Enabled() {
    TimeScaleManager::Instance()->PauseGame();
    const ResourceManager& wallet = *ResourceManager::Instance();
    const int tokens = wallet.GetResourceAmount(wallet.reviveTokenResource);
    reviveResourceText->SetText(ToText(tokens)).SetColor(tokens > 0 ? Color::White : Color::Red);

    // Free only on the first level, and only until the meta tutorial is completed. The token count
    // plays no part in it.
    const bool isFree = Scenes::ActiveName() == "Level_1" && !PlayerSave().tutorialMetaCompleted;
    Run(isFree ? TutorialRevive() : Countdown());
}

Routine RevivePanelController::Countdown() {
    // No second is ever -1, so the first pass always shows its number.
    int shown = -1;
    for (float remaining = countdownDuration; remaining > 0; remaining -= Time::RealDelta()) {
        countdownText->SetColor(CountdownColor(remaining));
        countdownRing->SetFillAmount(remaining / countdownDuration);
        // Runs every frame but acts only when the rounded-up second changes: 9.9 and 9.1 both show
        // 10 only once the count is above 9, and at 9.0 it turns to 9 with one tick.
        if (const int seconds = CeilToInt(remaining); std::exchange(shown, seconds) != seconds) {
            ShowNumber(seconds, 1.2f, 0.3f);
        }
        co_await NextFrame();
    }
    countdownText->SetColor(Color::Red);
    countdownRing->SetFillAmount(0);
    ShowNumber(0, 1.3f, 0.4f);
    // Zero stays on screen for a second, during which the revive button still works.
    co_await RealSeconds(1);
    EndLevel("Revive:Timepassed");
}

void RevivePanelController::ShowNumber(int seconds, float swell, float settleSeconds) {
    countdownText->SetText(ToText(seconds));
    Tween::Scale(*countdownText, 1, settleSeconds).From(swell).Eased(Ease::OutBack).RealTime();
    Audio::Play("Tick");
}

// Nothing here ends the level, so the offer waits until the free button is pressed.
Routine RevivePanelController::TutorialRevive() {
    countdownDial->SetActive(false);
    reviveButton->SetActive(false);
    menuButton->SetActive(false);
    co_await RealSeconds(FreeReviveDelay);
    PopIn(*tutorialReviveButton);
    TutorialManager::Ensure().StartTutorialFromStep(TutorialSteps::FreeRevive);
}

void RevivePanelController::OnReviveClicked() {
    ResourceManager& wallet = *ResourceManager::Instance();
    const PurchaseScope purchase;
    // The doomed check comes before the spending, so a second click on a closing panel costs no
    // token. If the spending fails, the panel stays open and the countdown goes on.
    if (!IsDoomed() && wallet.Spend(wallet.reviveTokenResource, 1, "ReviveTokenSpend")) {
        AnalyticsManager::Design("Revive:ResourceAccepted");
        // Only paid revives count toward the limit; the free one skips this.
        ReviveSessionManager::RegisterReviveUse();
        Revive();
    }
}

void RevivePanelController::OnTutorialReviveClicked() {
    Revive();
    TutorialManager::Ensure().HidePopup();
}

void RevivePanelController::Revive() {
    LevelManager& level = *LevelManager::Instance();
    // The castle may have fallen in the frame in which a hand was dealt.
    TimeScaleManager::Instance()->SetTimeScale(CardManager::Instance()->IsShown() ? 0 : 1);
    // Every castle is restored, not just the one that fell. Enemies within the radius are struck
    // first, and those farther away live on.
    for (CastleHealthComponent* castle : level.CastleHealthComponents()) {
        for (EnemyMotor& enemy : Overlap<EnemyMotor>(castle->Position(), radius, Layer::Enemy)) {
            enemy.TakeDamage(damageAmount, DamageType::Regular);
        }
        castle->CurrentHealth = castle->MaxHealth;
        SpawnEffect("Revive", castle->Position(), 3);
        SpawnEffect("Shockwave", castle->Position(), 3);
    }
    for (CastleGameplayUI& bar : FindAll<CastleGameplayUI>()) {
        bar.FullHP();
    }
    Audio::Play("Upgrade");
    object.Destroy();
    // Comes last because it can win the level on the spot, and the castles must be at full health
    // by then.
    level.HandleRevive();
}

// Giving up and running out of time both end here, and differ only in the reason that is reported.
void RevivePanelController::EndLevel(std::string reason) {
    // The countdown can run out in the frame of a revive.
    if (IsDoomed()) {
        return;
    }
    AnalyticsManager::Design(std::move(reason));
    LevelManager::Instance()->HandleCastleDestroyed();
    object.Destroy();
}

} // namespace orsk
