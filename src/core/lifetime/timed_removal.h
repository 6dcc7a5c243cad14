#pragma once

#include "engine/scene/component.h"

// Components that take their object away after some game time.

namespace orsk {

/// Destroys its object `Duration` seconds after it starts, hidden or not.
class DestroyAfterDuration final : public Component {
public:
    /// 0 means one second.
    float Duration = 0;

    /// Counts from now. Of several requests the earliest wins.
    void DestroyAfter(float duration);

private:
    void Started() override { DestroyAfter(Duration == 0 ? 1 : Duration); }
};

/// Hides its object `duration` seconds after each activation.
class DisableAfterDuration final : public Component {
public:
    float duration = 1;

private:
    void Enabled() override { timer = 0; }
    void Update() override;

    float timer = 0;
};

/// Destroys its object once it has been active for `timeToDestroy` seconds on end.
class Destroy final : public Component {
public:
    float timeToDestroy = 3;

private:
    void Enabled() override { Run(DestroyLater()); }
    Routine DestroyLater();
};

} // namespace orsk
