#pragma once

#include "engine/base/per_run.h"
#include "engine/base/ref.h"

namespace orsk {

/// The places in a frame at which systems step, in order.
enum class Phase {
    Input,
    Services,
    Interface,
    Physics,
    // Updates and routines run here.
    Navigation,
    Tweens,
    Animation,
    // Late updates run here.
    Effects,
    // Doomed objects are destroyed here.
    Layout,
    // End-of-frame routines run here.
    Present,
};

/// A part of the engine that steps once a frame. It is made by the first `PerRun<T>()`, and lives until the
/// application ends. Pending starts run before each phase.
class System : public Referable {
public:
    virtual void Step() = 0;

protected:
    explicit System(Phase phase);
};

} // namespace orsk
