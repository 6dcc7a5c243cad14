#pragma once

// Everything that a screen's builder needs; see docs/interface.md. Include it in .cpp files, and in headers declare
// the widget classes forward.

#include "engine/ui/canvas.h"
#include "widgets/kit/dialog.h"
#include "widgets/kit/inputs.h"
#include "widgets/kit/labels.h"
#include "widgets/kit/lists.h"
#include "widgets/kit/meters.h"
#include "widgets/kit/pop.h"
#include "widgets/kit/tiles.h"
