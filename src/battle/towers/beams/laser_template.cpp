/*
 * Reads a laser's settings from an archive, checks them, and builds the laser by adding a
 * LaserScript that works from this template.
 */
#include "battle/towers/beams/laser_template.h"

#include "battle/towers/beams/laser.h"
#include "engine/data/archive.h"
#include "engine/effects/particle_effect.h"

namespace orsk {

void LaserTemplate::Line::Fields(Archive& a) { a("width", width)("colors", colors)("glow", glow)("jag", jag); }

void LaserTemplate::Ornament::Fields(Archive& a) { a("effect", effect)("scale", scale)("reflect", reflect); }

// The first of the pair becomes the bright colour and the last the dark one. Without a changeColor
// there is no recolouring, and the lines and effects keep their own colours.
std::optional<Recoloring> LaserTemplate::Recolor() const {
    return changeColor ? std::optional(Recoloring{changeColor->front(), changeColor->back()}) : std::nullopt;
}

void LaserTemplate::Build(Object& root) const {
    root.layer = layer;
    root.Add<LaserScript>(*this);
}

void LaserTemplate::Fields(Archive& a) {
    a.Require("lines", lines)("size", size)("changeColor", changeColor)("layer", layer)("layerOrderTo", layerOrderTo);
    a("overgrow", overgrow)("overgrowSpeed", overgrowSpeed)("shrinkSpeed", shrinkSpeed)("disableDelay", disableDelay);
    a("endHeight", endHeight)("bounces", bounces)("maximumLength", maximumLength)("layersToCollide", layersToCollide);
    a("startVFX", startVFX)("middleVFX", middleVFX)("endVFX", endVFX)("useEndAlways", useEndAlways);
    a("trailVFX", trailVFX)("trailInterval", trailInterval);
    a("generateColliders", generateColliders)("collidersRadius", collidersRadius);
}

// The two speeds have different bounds: an overgrowSpeed of exactly 0.01 passes, while a
// shrinkSpeed of exactly 0 is refused, as a width that loses nothing at each step would stay.
void LaserTemplate::Check(Problems& problems) const {
    problems.Require(!lines.empty(), "needs a line");
    problems.Require(overgrowSpeed >= 0.01f, "an overgrowSpeed under 0.01 is rounded away, and leaves it invisible");
    problems.Require(shrinkSpeed > 0, "shrinkSpeed must be above 0");
}

} // namespace orsk
