#pragma once

namespace orsk::dev {

/// Every enemy stands on parade, to be hit, burnt, frozen and marched off by developer commands. Its castle is a
/// `MainFortress`, which counts lives, and its waves leave pickups.
void BuildEnemyYard();

} // namespace orsk::dev
