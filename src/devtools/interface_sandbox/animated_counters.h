#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orsk {
class Label;
class Sprite;
class Widget;
} // namespace orsk

namespace orsk::dev {

/// An icon that pops up at a counter, drifts, and shrinks away.
struct FlyingIcon {
    /// Without one nothing flies.
    Ref<const Sprite> sprite;
    /// The counter's text, unless it is set.
    Ref<Widget> spawnPoint;
    float duration = 1;
    /// Upwards.
    float distance = 0;
    float popSeconds = 0.3f;

    void Launch(Widget& text) const;
    /// The same flight, of an object that is there already. It is left at scale 0.
    Tween Fly(Object& icon) const;
};

/// A number that counts up to what was added to it, one batch after another.
class CountingText : public Component {
public:
    Ref<Label> text;
    int value = 0;
    float animationDuration = 0.75f;
    FlyingIcon icon;

protected:
    void AddAnimated(int amount);
    void Show() const;

private:
    void Started() override { Show(); }
    Routine CountUp();

    int pending = 0;
    RoutineHandle counting;
};

/// The sandbox's coin counter, which counts up to a gain or takes it at once.
class UICoinManager final : public CountingText {
public:
    UICoinManager() { icon.distance = 50; }

    void AddCoinsAnimated(int amount) { AddAnimated(amount); }
    void AddCoinsInstant(int amount);
    void UpdateCoinUI() const { Show(); }
};

/// The sandbox's score, which counts up to each gain.
class UIScoreManager final : public CountingText {
public:
    UIScoreManager() { icon.duration = 0.85f, icon.popSeconds = 0.25f; }

    void AddScoreAnimated(int amount) { AddAnimated(amount); }
    void UpdateScoreUI() const { Show(); }
};

/// Lives that drop a heart at each hit, and end in a skull.
class UIHealthManager final : public Component {
public:
    int health = 20;
    Ref<Label> healthText;
    FlyingIcon heart{.distance = -80};
    Ref<Object> healthIcon, skullIcon, zeroHealthPanel, zeroHealthText;

    void OnDamageButtonClicked();
    void UpdateHealthUI() const;

private:
    void Started() override;
    void PlayLastHealthEffect();
    void ShowSkull() const;
};

} // namespace orsk::dev
