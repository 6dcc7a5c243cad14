/*
 * Names an emitter's fields for reading and writing content, and lets a varying number be given in
 * a short form.
 */
#include "engine/effects/emitter.h"

#include "engine/data/archive.h"

namespace orsk {

void Transfer(Archive& a, Varying& value) {
    // A single 3 becomes the range from 3 to 3.
    if (a.IsReading() && a.Peek() == Archive::Shape::Number) {
        a.Value(value.least);
        value.most = value.least;
        return;
    }
    // Writing takes this way too, so equal ends are still written as a pair.
    std::array ends{value.least, value.most};
    Transfer(a, ends);
    value = {ends[0], ends[1]};
}

void Emitter::Fields(Archive& a) {
    a("form", form)("stamp", stamp)("glow", glow)("colors", colors)("growth", growth)("size", size)("stretch", stretch);
    a("count", count)("stream", stream)("steady", steady)("delay", delay)("life", life);
    a("offset", offset)("origin", origin)("radius", radius)("trailing", trailing);
    a("direction", direction)("spread", spread)("speed", speed)("outward", outward)("drag", drag)("gravity", gravity);
    a("spin", spin)("orbit", orbit);
}

} // namespace orsk
