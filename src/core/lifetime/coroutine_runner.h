#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

/// Runs routines for assets, which cannot run their own: `CoroutineRunner::Instance()->Run(Burn(target))`.
///
/// It survives scene loads, and so do its routines: they must test the `Ref`s that they hold after every wait.
class CoroutineRunner final : public Survivor<CoroutineRunner> {
public:
    /// Made on first use, so never null.
    static CoroutineRunner* Instance() { return &Ensure(); }

    CoroutineRunner() { object.name = "CoroutineRunner"; }
};

} // namespace orsk
