#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orsk {
class Image;
class Label;
class Widget;
} // namespace orsk

namespace orsk::dev {

// The interface's motions, each on its own and in game time. A text that is not set is the component's own.

/// Counts a text up by a step, with a punch.
class TestGoldCoinAnimation final : public Component {
public:
    Ref<Label> targetText;
    float scalePunch = 1.2f;
    float duration = 0.5f;
    int currentValue = 0;
    int incrementAmount = 20;

    void AnimateTo();

private:
    void Created() override;

    Vec3 originalScale;
    Tween count;
    Tween punch;
};

/// A bar that goes from green through yellow to red.
class TestHealthBar final : public Component {
public:
    Ref<Image> healthBarFill;
    /// From 0 to 1.
    float currentHealth = 1;

    void TakeDamage(float amount);
    void DealDamage() { TakeDamage(0.1f); }
};

/// A text that pops in, waits, and sinks away.
class TestLastWaveIndicator final : public Component {
public:
    Ref<Label> lastWaveText;
    float scaleUp = 1.2f;
    float fadeDelay = 2;
    float moveDistance = 100;
    float moveDuration = 1;

    void ShowLastWave() const;

private:
    void Created() override;

    Vec2 originalOffset;
};

/// Fans a stack of slots out upwards.
class TestPowerUpSlotAnimation final : public Component {
public:
    std::vector<Ref<Widget>> slots;
    float slotMoveY = 100;
    float duration = 0.3f;
    float delayBetween = 0.05f;
    Ease easing = Ease::OutBack;

    void AnimateOpen() const;
};

/// Swells and shrinks its object from the start.
class TestPulseAnimation final : public Component {
public:
    float maxScale = 1.2f;
    float duration = 0.6f;

    void StartPulse();
    void StopPulse();
    void TogglePulse() { pulse ? StopPulse() : StartPulse(); }

private:
    void Started() override { StartPulse(); }

    Tween pulse;
};

/// Gives a text a springy punch, from its size at rest each time.
class TestPunchAnimation final : public Component {
public:
    Ref<Label> targetText;
    float punchScale = 1.2f;
    float duration = 0.25f;
    int vibrato = 10;
    float elasticity = 1;

    void AnimateText() const;

private:
    void Created() override;

    Vec3 originalScale;
};

} // namespace orsk::dev
