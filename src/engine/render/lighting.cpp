/*
 * Passes each lighting value to an archive under its own name.
 */
#include "engine/render/lighting.h"

#include "engine/data/archive.h"

namespace orsk {

void Lighting::Fields(Archive& a) { a("sunDirection", sunDirection)("sun", sun)("shade", shade)("vignette", vignette); }

} // namespace orsk
