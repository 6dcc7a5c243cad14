#pragma once

#include "engine/math/vector.h"

namespace orsk {

/// Tells a tap on the world from one on the interface. Positions are window pixels, y up.
namespace UIHelper {

/// Never true within 10 pixels of the window's edge.
bool IsPointerOverUIElement(Vec2 position);
/// For every frame: it repeats its last answer until the interval has passed in game time.
bool IsPointerOverUIThrottled(Vec2 position, bool forceCheck = false);
void SetUICheckInterval(float interval);

} // namespace UIHelper

} // namespace orsk
