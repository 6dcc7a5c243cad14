#pragma once

#include "engine/ui/graphics.h"
#include "widgets/kit/paint.h"

namespace orsk {

/// A glow with slowly turning rays, behind something to be proud of. It fills its rectangle, in its own colour.
class Halo final : public Fluent<Halo> {
    void Draw(DrawList& list) const override;
};

inline Halo& AddHalo(Object& parent, Color color) { return AddWidget<Halo>(parent, "Halo").Colored(color); }

/// A coloured face in a gold rim: a medallion, or a plaque that stands over the world.
BoxPaint RimmedPaint(Color face, float radius);

} // namespace orsk
