/*
 * Plays single interface motions, each started by a call on its component. Components that scale
 * or move a text record its resting state in Created and return to it before each run, so repeated
 * presses do not add up. Tweens still under way are killed before that reset, since they would go
 * on writing over it.
 */
#include "devtools/interface_sandbox/motion_tests.h"

#include "engine/ui/graphics.h"
#include "engine/ui/widget_tween.h"

namespace orsk::dev {
namespace {

// Fills an empty reference with the owner's own label and keeps it, so later methods can use the
// field directly.
Label& OrOwn(Ref<Label>& text, const Component& owner) {
    if (!text) {
        text = owner.Get<Label>();
    }
    return *text;
}

} // namespace

void TestGoldCoinAnimation::Created() {
    originalScale = OrOwn(targetText, *this).SetText(ToText(currentValue)).object.LocalScale();
}

void TestGoldCoinAnimation::AnimateTo() {
    count.Kill();
    punch.Kill();
    targetText->object.SetLocalScale(originalScale);

    // The value jumps to its goal at once and only the text counts up. Two quick presses from 0
    // therefore end at 40, with the second count starting at 20.
    const int from = std::exchange(currentValue, SaturatingAdd(currentValue, incrementAmount));
    const auto show = [text = targetText](int shown) { text->SetText(ToText(shown)); };
    count = Tween::Between(*targetText, from, currentValue, duration, show).Eased(Ease::OutCubic).RealTime(false);
    // The punch is an amount on top of the resting scale, so 1.2 becomes 0.2.
    punch = Tween::PunchScale(*targetText, Vec3::All(scalePunch - 1), duration / 2).RealTime(false);
}

void TestHealthBar::TakeDamage(float amount) {
    currentHealth = Clamp01(currentHealth - amount);
    healthBarFill->SetFillAmount(currentHealth);
    // The bounds are strict: exactly 0.5 is already yellow.
    healthBarFill->SetColor(currentHealth > 0.5f ? Color::Green
                                                 : (currentHealth > 0.2f ? Color::Hex(0xFFEB04) : Color::Red));
}

void TestLastWaveIndicator::Created() {
    originalOffset = OrOwn(lastWaveText, *this).Offset();
    lastWaveText->SetActive(false);
}

void TestLastWaveIndicator::ShowLastWave() const {
    Label& text = *lastWaveText;
    Tween::KillAll(text.object);
    text.SetActive(true);
    text.SetOffset(originalOffset);
    text.object.SetLocalScale(0);
    text.SetAlpha(0);

    Tween::Sequence(text.object)
        .RealTime(false)
        .Then(WidgetTween::Alpha(text, 1, 0.3f))
        .With(Tween::Scale(text, scaleUp, 0.4f).Eased(Ease::OutBack))
        .ThenWait(fadeDelay)
        .Then(WidgetTween::Slide(text, Direction::Vertical, originalOffset.y - moveDistance, moveDuration)
                  .Eased(Ease::InOutQuad))
        .With(WidgetTween::Alpha(text, 0, moveDuration))
        .OnComplete([&text] { text.SetActive(false); });
}

void TestPowerUpSlotAnimation::AnimateOpen() const {
    for (int i = 0; i < Count(slots); ++i) {
        Widget& slot = *slots[i];
        Tween::KillAll(slot.object);
        slot.SetOffset({slot.Offset().x, 0});
        // Slot 3 starts after 0.15 s and arrives at 300 after 0.45 s; slot 0 stays where it is.
        WidgetTween::Slide(slot, Direction::Vertical, slotMoveY * float(i), duration)
            .Eased(easing)
            .Delay(delayBetween * float(i))
            .RealTime(false);
    }
}

void TestPulseAnimation::StartPulse() {
    // A second call leaves the running pulse alone, so two loops never compete for the scale.
    if (!pulse) {
        pulse = Tween::Scale(object, maxScale, duration)
                    .Eased(Ease::InOutSine)
                    .Loops(Tween::Forever, Loop::BackAndForth)
                    .RealTime(false);
    }
}

void TestPulseAnimation::StopPulse() {
    if (pulse) {
        pulse.Kill();
        object.SetLocalScale(1);
    }
}

void TestPunchAnimation::Created() { originalScale = OrOwn(targetText, *this).object.LocalScale(); }

void TestPunchAnimation::AnimateText() const {
    Tween::KillAll(targetText->object);
    targetText->object.SetLocalScale(originalScale);
    Tween::PunchScale(*targetText, Vec3::All(punchScale - 1), duration, vibrato, elasticity).RealTime(false);
}

} // namespace orsk::dev
