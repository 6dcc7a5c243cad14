#pragma once

#include "engine/draw/bitmap.h"

namespace orsk {

class Sprite;

/// Makes a sprite's pixels. `size` is the length of its longer side.
Bitmap PaintSprite(const Sprite& sprite, int size);

} // namespace orsk
