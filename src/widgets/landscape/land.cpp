/*
 * Ties the fields of a land, its colours and its scatter rules to their archive keys; the land's
 * own list takes in the other two.
 */
#include "widgets/landscape/land.h"

#include "engine/data/archive.h"
#include "engine/models/model.h"

namespace orsk {

void Scatter::Fields(Archive& a) {
    a.Require("models", models)("habitat", habitat)("clumps", clumps)("clumpSize", clumpSize)("spread", spread);
    a("radius", radius)("scale", scale)("detail", detail);
    // The sower picks a model at random from this list for a clump, so an empty one would leave it
    // nothing to pick.
    if (models.empty()) {
        a.Fail("there is nothing to scatter");
    }
}

void LandColors::Fields(Archive& a) {
    a.Require("ground", ground).Require("darkPatch", darkPatch).Require("lightPatch", lightPatch);
    a.Require("road", road).Require("roadEdge", roadEdge).Require("cliff", cliff).Require("cliffFoot", cliffFoot);
    a.Require("shore", shore).Require("bank", bank).Require("shallows", shallows).Require("deep", deep);
}

void Land::Fields(Archive& a) {
    a.Require("colors", colors)("lighting", lighting)("molten", molten)("scatter", scatter);
    a.Require("gate", gate).Require("bridge", bridge).Require("bridgeEnd", bridgeEnd);
}

} // namespace orsk
