#pragma once

namespace orsk::dev {

/// A sandbox for the older currency counters and the older reward for time away.
void BuildLegacyCurrencyScene();

} // namespace orsk::dev
