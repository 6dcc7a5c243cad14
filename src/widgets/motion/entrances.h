#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// Components that bring the widget on their object in, or see it out.

namespace orsk {

class Label;
class Widget;

/// Grows a panel in when it is enabled, and bounces a button when it is clicked. Game time.
class UIAnimationManager final : public Component {
public:
    bool enableButtonBounce = true;
    float clickDownScale = 0.92f;
    float clickDownDuration = 0.06f;
    Ease clickDownEase = Ease::OutQuad;
    float clickUpOvershootScale = 1.06f;
    float clickUpDuration = 0.18f;
    Ease clickUpEase = Ease::OutBack;

    bool enablePanelIntroOnEnable = true;
    bool panelScaleFromZero = true;
    float panelIntroDuration = 0.35f;
    Ease panelIntroEase = Ease::OutBack;
    bool panelFade = true;
    bool panelMoveFromOffset = false;
    Vec2 panelStartOffset{0, -60};

    void PlayPanelIntro();
    void PlayButtonBounce();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override { Rest(); }
    void Rest();

    Ref<Widget> widget;
    Vec3 restScale;
    Vec2 restOffset;
    Tween motion;
};

/// A banner that lands from above its size, then pulses until it is sent away. Real time.
class UIEntranceAndLoop final : public Component {
public:
    Ref<Label> messageText;
    float startScale = 1.5f;
    float targetScale = 1;
    float enterDuration = 0.5f;
    Ease enterEase = Ease::OutBack;
    float bounceScaleMultiplier = 1.1f;
    float bounceDuration = 0.5f;
    Ease bounceEase = Ease::InOutSine;

    void SetMessage(std::string_view text) const;
    void PlayEntranceThenBounce();
    void StartBounceLoop();
    void ExitAndDisable(float duration);

private:
    void Enabled() override { PlayEntranceThenBounce(); }
    void Disabled() override { motion.Kill(); }

    Tween motion;
};

/// A notice that stays a while each time it is enabled, then rises and fades with all that is in it.
class SimpleFadeOut final : public Component {
public:
    float delay = 2;
    float fadeDuration = 1;
    float moveUpAmount = 50;
    bool disableAfterFade = true;

private:
    void Enabled() override;
    void Disabled() override { Rest(); }
    void Rest();

    Vec2 restOffset;
    Tween motion;
};

/// Blinks a prompt, makes its button usable after a while, and closes it later. Game time.
class AlphaAnimation final : public Component {
public:
    Ref<Widget> image;
    /// From opaque to clear.
    float duration = 2;
    float DestroyTime = 0;
    /// Seconds until the button is usable.
    float ButonAktif = 0;

private:
    void Started() override;
    void Update() override;

    float elapsed = 0;
};

/// Marks a widget as one that belongs to the foot of the screen. It moves nothing itself.
class UIAnimBottom final : public Component {};

/// A capsule along the foot of its parent, for a word on how something went. It starts hidden.
Label& AddFadingNotice(Object& parent, Vec2 offset);
/// Shows the notice from the start, also while it is still fading.
void ShowFadingNotice(Label& notice, std::string_view text);

} // namespace orsk
