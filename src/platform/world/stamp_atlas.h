#pragma once

#include "engine/render/world_list.h"
#include "platform/gl.h"

namespace orsk {

/// Paints every stamp into one texture, in premultiplied greys.
gl::Texture MakeStampAtlas();

/// Where a point of a stamp lies in that texture.
Vec2 PlaceInAtlas(Stamp stamp, Vec2 at);

} // namespace orsk
