/*
 * Plays entrances, bounces and exits as tweens on the scale, offset and opacity of a widget. Each
 * tweening component holds its running tween in `motion` and kills it before another takes over,
 * so that two do not pull at the same values. Where a tween can be cut short, Rest puts the widget
 * back as it was. AlphaAnimation uses timers and a clock of its own instead.
 */
#include "widgets/motion/entrances.h"

#include "engine/ui/widget_tween.h"
#include "widgets/kit.h"
#include "widgets/motion/sway.h"

namespace orsk {

void UIAnimationManager::Created() {
    widget = Get<Widget>();
    // The pose is read once, before a tween has touched it. Read later, it could catch the widget
    // halfway through a move and make that its resting place.
    restScale = object.LocalScale();
    restOffset = widget->Offset();
    if (Button* button = Get<Button>(); button && enableButtonBounce) {
        button->OnClick.Add(*this, &UIAnimationManager::PlayButtonBounce);
    }
}

void UIAnimationManager::Enabled() {
    if (enablePanelIntroOnEnable) {
        PlayPanelIntro();
    }
}

void UIAnimationManager::Rest() {
    motion.Kill();
    object.SetLocalScale(restScale);
    widget->SetOffset(restOffset);
    widget->SetOpacity(1);
}

void UIAnimationManager::PlayPanelIntro() {
    Rest();
    const Vec3 from = panelScaleFromZero ? Vec3{} : restScale;
    motion = Tween::Sequence(*this).RealTime(false);
    motion.Then(Tween::Scale(object, restScale, panelIntroDuration).From(from).Eased(panelIntroEase));
    if (panelMoveFromOffset) {
        motion.With(WidgetTween::Slide(*widget, restOffset, panelIntroDuration).From(restOffset + panelStartOffset));
    }
    // With the default 0.35 seconds the fade takes 0.315, so the panel is opaque shortly before it
    // stops growing.
    if (panelFade) {
        motion.With(WidgetTween::Fade(*widget, 1, panelIntroDuration * 0.9f).From(0.f));
    }
}

void UIAnimationManager::PlayButtonBounce() {
    // A click in the middle of the intro must not leave the button half faded, or out of its place.
    const Vec3 scale = object.LocalScale();
    // Rest also resets the scale, so the size on screen is put back after it and the press starts
    // from there without a jump. By default the button then goes to 0.92 in 0.06 seconds, to 1.06
    // in 0.108 and to its rest size in 0.072.
    Rest();
    object.SetLocalScale(scale);
    motion =
        Tween::Sequence(*this)
            .RealTime(false)
            .Then(Tween::Scale(object, restScale * clickDownScale, clickDownDuration).Eased(clickDownEase))
            .Then(Tween::Scale(object, restScale * clickUpOvershootScale, clickUpDuration * 0.6f).Eased(clickUpEase))
            .Then(Tween::Scale(object, restScale, clickUpDuration * 0.4f));
}

void UIEntranceAndLoop::SetMessage(std::string_view text) const {
    if (messageText) {
        messageText->SetText(text);
    }
}

void UIEntranceAndLoop::PlayEntranceThenBounce() {
    motion.Kill();
    motion = Tween::Sequence(*this)
                 .RealTime()
                 .Then(Tween::Scale(object, targetScale, enterDuration).From(startScale).Eased(enterEase))
                 .With(WidgetTween::Fade(*Get<Widget>(), 1, enterDuration).From(0.f))
                 .OnComplete([this] { StartBounceLoop(); });
}

void UIEntranceAndLoop::StartBounceLoop() {
    motion.Kill();
    // By default this goes from the 1 that the entrance ends on to 1.1 and back, half a second
    // each way.
    motion = Swaying(Tween::Scale(object, targetScale * bounceScaleMultiplier, bounceDuration));
    motion.Eased(bounceEase).RealTime();
}

void UIEntranceAndLoop::ExitAndDisable(float duration) {
    motion.Kill();
    motion = Tween::Sequence(*this)
                 .RealTime()
                 .Then(Tween::Scale(object, 0, duration))
                 .With(WidgetTween::Fade(*Get<Widget>(), 0, duration))
                 .OnComplete([this] { object.SetActive(false); });
}

void SimpleFadeOut::Enabled() {
    Widget& widget = *Get<Widget>();
    // The place is read anew at each enabling, so Rest must have undone the last rise by then.
    // Otherwise the notice would start 50 higher each time.
    restOffset = widget.Offset();
    motion = Tween::Sequence(*this)
                 .RealTime(false)
                 .At(delay, WidgetTween::Slide(widget, restOffset + Vec2{0, moveUpAmount}, fadeDuration))
                 .With(WidgetTween::Fade(widget, 0, fadeDuration))
                 .OnComplete([this] { disableAfterFade ? object.SetActive(false) : Rest(); });
}

void SimpleFadeOut::Rest() {
    motion.Kill();
    Get<Widget>()->SetOffset(restOffset);
    Get<Widget>()->SetOpacity(1);
}

void AlphaAnimation::Started() {
    After(DestroyTime, [this] { object.SetActive(false); });
    After(ButonAktif, [this] { Get<Widget>()->SetInteractable(true); });
}

void AlphaAnimation::Update() {
    elapsed += Time::Delta();
    // With a duration of 2 the alpha is 1 at the start, 0 after 2 seconds and 1 again after 4. The
    // duration must not be zero.
    image->SetAlpha(1 - PingPong(elapsed / duration, 1));
}

Label& AddFadingNotice(Object& parent, Vec2 offset) {
    Box& pill = AddPill(parent, "Notice").Inactive().At(Anchor::Bottom, offset).PassingTaps();
    pill.object.Add<SimpleFadeOut>();
    return AddLabel(pill, "NoticeText", {}, TextStyle::Strong);
}

void ShowFadingNotice(Label& notice, std::string_view text) {
    notice.SetText(text);
    // Switching off runs Disabled, which kills a fade under way and restores place and opacity.
    // Switching on then starts the full delay again.
    notice.Parent()->SetActive(false);
    notice.Parent()->SetActive(true);
}

} // namespace orsk
