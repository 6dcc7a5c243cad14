#pragma once

#include "widgets/kit/theme.h"

namespace orsk {

class Object;
class Widget;

/// A line at the foot of the screen that says what the game is waiting for. It lets taps through.
Widget& AddHint(Object& parent, Picture icon, std::string_view text);

} // namespace orsk
