/*
 * Holds the menu prototypes: a pause menu, heads-up buttons, a panel that unfolds, and two idle
 * motions. The two menu components keep their switches as flags and pass them to SwapIcons, which
 * shrinks one icon away before the other grows. Those swaps and the bounce run in real time,
 * because the menu and the pause button set the time scale to 0. The unfolding panel runs as a
 * routine, with isAnimating set from its first step to its last.
 */
#include "devtools/interface_sandbox/menu_prototypes.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/text/log.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tween.h"

namespace orsk::dev {
namespace {

constexpr float SwapSeconds = 0.25f;

void AnimateIconIn(Object& icon) {
    icon.SetActive(true);
    Tween::Scale(icon, 1, SwapSeconds).From(0).Eased(Ease::OutBack).RealTime();
}

void AnimateIconOut(Object& icon, const Tween::Call& onComplete) {
    // An icon that is already hidden has nothing to shrink, so the follow-up runs at once. This
    // happens when a switch is tapped again before its new icon has appeared: the old one simply
    // grows back.
    if (!icon.IsActiveSelf()) {
        onComplete();
        return;
    }
    Tween::Scale(icon, 0, SwapSeconds).Eased(Ease::InBack).RealTime().OnComplete([&icon, onComplete] {
        icon.SetActive(false);
        onComplete();
    });
}

/// Shows the first icon in place of the second, or the other way round.
void SwapIcons(bool toFirst, Object& first, Object& second) {
    // A swap that is under way would undo this one.
    Tween::KillAll(first);
    Tween::KillAll(second);
    // The new icon waits for the old one to go, so a full swap takes 0.25 + 0.25 = 0.5 s.
    AnimateIconOut(toFirst ? second : first, [shown = Ref(toFirst ? first : second)] { AnimateIconIn(*shown); });
}

// Turns a function into a curve with 33 keys joined by straight lines. The loop includes the last
// step, so the curve ends exactly at t = 1.
Curve Sampled(float (*ease)(float)) {
    constexpr int Steps = 32;
    Curve curve{.smooth = false};
    for (int i = 0; i <= Steps; ++i) {
        const float t = float(i) / Steps;
        curve.keys.push_back({t, ease(t)});
    }
    return curve;
}

} // namespace

Curve InQuart() {
    return Sampled([](float t) { return std::pow(t, 4.f); });
}

Curve OutQuart() {
    // The mirror image of InQuart: halfway through, this one has reached 0.9375 and InQuart
    // 0.0625.
    return Sampled([](float t) { return 1 - std::pow(1 - t, 4.f); });
}

// ---- The pause menu

void MenuManager::Started() {
    soundOnIcon->SetActive(isSoundOn);
    soundOffIcon->SetActive(!isSoundOn);
    musicOnIcon->SetActive(isMusicOn);
    musicOffIcon->SetActive(!isMusicOn);
    ShowConfirmation(nullptr);
}

void MenuManager::ShowMenu(bool shown) const {
    menu->SetActive(shown);
    menuPanel->SetActive(shown);
    ShowConfirmation(nullptr);
    Time::SetScale(shown ? 0 : 1);
}

// The question is compared with each panel, so at most one is shown and null matches neither. That
// relies on both panels being set.
void MenuManager::ShowConfirmation(const Object* question) const {
    confirmationBasePanel->SetActive(question != nullptr);
    confirmRestartPanel->SetActive(question == confirmRestartPanel);
    confirmQuitPanel->SetActive(question == confirmQuitPanel);
}

void MenuManager::ToggleMenu() const { ShowMenu(!menuPanel->IsActiveSelf()); }
void MenuManager::ResumeGame() const { ShowMenu(false); }
// Showing the menu again closes the question and keeps the time at 0, so a refusal leads back to
// the menu and not into the game.
void MenuManager::CancelConfirmation() const { ShowMenu(true); }

void MenuManager::ConfirmRestart() {
    // The time scale is global and the open menu has set it to 0, so it is put back before the
    // scene loads again.
    Time::SetScale(1);
    Scenes::Load(Scenes::ActiveName());
}

void MenuManager::ConfirmQuit() { App().quitRequested = true; }

void MenuManager::ToggleMusic() {
    isMusicOn = !isMusicOn;
    SwapIcons(isMusicOn, *musicOnIcon, *musicOffIcon);
    Log::Info("Müzik: {0}", isMusicOn ? "Açık" : "Kapalı");
}

void MenuManager::ToggleSound() {
    isSoundOn = !isSoundOn;
    SwapIcons(isSoundOn, *soundOnIcon, *soundOffIcon);
    Log::Info("Ses: {0}", isSoundOn ? "Açık" : "Kapalı");
}

// ---- The heads-up buttons

void MenuObjectsConrols::OnImageClicked_PausePlay() {
    isPaused = !isPaused;
    Time::SetScale(isPaused ? 0 : RunningSpeed());
    SwapIcons(isPaused, *playIcon, *pauseIcon);
}

void MenuObjectsConrols::OnImageClicked_ToggleGameSpeed() {
    isSpeedUp = !isSpeedUp;
    // During a pause only the flag changes. The new speed takes effect when the game resumes,
    // through RunningSpeed.
    if (!isPaused) {
        Time::SetScale(RunningSpeed());
    }
}

void MenuObjectsConrols::OnImageClicked_ToggleMenu() const {
    const bool shown = !menuPanel->IsActiveSelf();
    menuPanel->SetActive(shown);
    menu->SetActive(shown);
    Time::SetScale(shown ? 0 : RunningSpeed());
}

// ---- The unfolding panel

void MenuPanelAnimator::Started() {
    mainImage->Pointer().OnClick.Add(*this, &MenuPanelAnimator::OnImageClicked);
    originalHeight = targetPanel->Size().y;
    // With the pivot on the top edge, that edge stays in place and a change of height shows at the
    // bottom.
    targetPanel->SetPivot({targetPanel->Pivot().x, 1});
    for (Object* element : elements) {
        if (element) {
            element->SetLocalScale(0);
            element->SetActive(false);
        }
    }
}

void MenuPanelAnimator::OnImageClicked() {
    // A tap during an animation is dropped, so this handler cannot start Expand and Collapse over
    // each other.
    if (!isAnimating) {
        isExpanded ? StartCollapse() : StartExpand();
    }
}

Routine MenuPanelAnimator::Expand() {
    isAnimating = true;
    // The panel makes room first and the entries follow. Collapse goes the other way, so that the
    // entries are gone before the space closes.
    co_await ResizeTo(targetHeight, OutQuart());
    co_await Stagger(false, [this](Object& element) {
        element.SetActive(true);
        Tween::Scale(element, targetScale, elementAnimationDuration).From(0).Eased(Ease::OutBack).RealTime(false);
    });
    isAnimating = false;
    isExpanded = true;
}

Routine MenuPanelAnimator::Collapse() {
    isAnimating = true;
    co_await Stagger(true, [this](Object& element) {
        Tween::Scale(element, 0, elementAnimationDuration).Eased(Ease::InBack).RealTime(false).OnComplete([&element] {
            element.SetActive(false);
        });
    });
    co_await ResizeTo(originalHeight, InQuart());
    isAnimating = isExpanded = false;
}

Routine MenuPanelAnimator::Stagger(bool backwards, std::function<void(Object&)> animate) {
    for (int i = 0, count = Count(elements); i < count; ++i) {
        if (i > 0) {
            co_await RealSeconds(0.25f);
        }
        if (Object* element = elements[backwards ? count - 1 - i : i]) {
            animate(*element);
        }
    }
    // With three elements the starts fall at 0, 0.25 and 0.5 s, and this wait ends at 1.25 s, when
    // the last motion is over at normal speed.
    co_await RealSeconds(elementAnimationDuration);
}

Tween MenuPanelAnimator::ResizeTo(float height, const Curve& ease) const {
    return WidgetTween::Resize(*targetPanel, {targetPanel->Size().x, height}, heightAnimationDuration)
        .Eased(ease)
        .RealTime(false);
}

// ---- Idle motions

void UIBounce::StartBounce() {
    // Going back to the resting scale first keeps a restart from beginning at a half-swollen size.
    StopBounce();
    bounce = Tween::Scale(object, originalScale * bounceScale, bounceDuration)
                 .Eased(Ease::InOutSine)
                 .Loops(Tween::Forever, Loop::BackAndForth)
                 .RealTime();
}

void UIBounce::StopBounce() {
    if (bounce) {
        bounce.Kill();
        object.SetLocalScale(originalScale);
    }
}

void UI_DenemeObjects::Update() {
    object.Translate(object.Right() * ((movingForward ? speed : -speed) * Time::Delta()));
    // The direction holds until the far bound is reached. From a start at 0 it moves right up to
    // 5, then left down to -5, and turns again.
    movingForward = movingForward ? Position().x < startX + moveDistance : Position().x <= startX - moveDistance;
}

} // namespace orsk::dev
