#pragma once

#include "engine/draw/draw_list.h"

namespace orsk {

/// Whether nothing that lies under the item can be seen, anywhere in the window.
bool HidesWindow(const DrawList::Item& item, Vec2 windowSize);

} // namespace orsk
