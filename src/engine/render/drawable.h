#pragma once

#include "engine/scene/component.h"

namespace orsk {

class WorldList;

/// Something that shows in the world. Disable it to hide it.
class Drawable : public Component {
public:
    /// Asked only when a frame is really drawn, which may be never: it must not change anything.
    virtual void Draw(WorldList& list) const = 0;
};

} // namespace orsk
