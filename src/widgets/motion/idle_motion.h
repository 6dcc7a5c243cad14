#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// Components that keep their object moving for as long as it is shown.

namespace orsk {

class Widget;

/// Spins a widget in the plane of the screen. Real time.
class RotateImage final : public Component {
public:
    /// Seconds a turn.
    float rotationDuration = 5;
    bool clockwise = true;

private:
    void Update() override { object.Rotate({0, 0, (clockwise ? -360 : 360) / rotationDuration * Time::RealDelta()}); }
};

/// Spins an object about its vertical axis. Game time.
class SimpleRotateRange final : public Component {
public:
    /// Degrees a second.
    float rotateSpeed = 0;

private:
    void Update() override { object.Rotate({0, rotateSpeed * Time::Delta(), 0}); }
};

/// Base of what rises and sinks at a steady pace.
class UpAndDown : public Component {
public:
    float moveDistance = 50;
    /// Seconds each way.
    float moveDuration = 2;

protected:
    /// Moves on, and returns the change of height.
    float Climb(float seconds);

private:
    float phase = 0;
};

/// For a widget. Game time.
class UIUpAndDown final : public UpAndDown {
    void Update() override;
};

/// For any object, in its parent's space. Real time.
class ObjectUpAndDown final : public UpAndDown {
    void Update() override { object.SetLocalPosition(object.LocalPosition() + Vec3::Up * Climb(Time::RealDelta())); }
};

/// Breathes. Real time.
class ObjectScaleXYLoop final : public Component {
public:
    /// The extra size: 0.1 is a tenth larger.
    float scaleMultiplier = 0.1f;
    /// Seconds to grow and shrink again.
    float loopDuration = 1;

    void StartLoop();
    void StopLoop();

private:
    void Created() override { restScale = object.LocalScale(); }
    void Enabled() override { StartLoop(); }
    void Disabled() override { StopLoop(); }

    Vec3 restScale;
    Tween loop;
};

/// Has points of light wander about their places and flicker. Real time.
class FireflyAnimator final : public Component {
public:
    std::vector<Ref<Widget>> fireflies;
    float moveRadius = 20;
    float moveDuration = 2.5f;
    float fadeDuration = 3;
    float idleDelayMin = 0.5f;
    float idleDelayMax = 2;

private:
    void Enabled() override;
    void Disabled() override;
    Routine Wander(Ref<Widget> firefly, Vec2 home);
    Tween Drift(Widget& firefly, Vec2 home) const;

    std::vector<Vec2> homes;
};

} // namespace orsk
