#pragma once

#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace orsk {

class Sprite;

/// How the mouse pointer looks. The window follows it; without a picture it is the system's arrow.
struct Cursor {
    /// In pixels.
    static constexpr int Size = 40;

    Ref<const Sprite> picture;
    /// The pixel that points, from the top left.
    Vec2 hotspot;
};

inline Cursor& MouseCursor() { return PerRun<Cursor>(); }

} // namespace orsk
