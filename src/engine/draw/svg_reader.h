#pragma once

#include <string>

namespace orsk {

class Problems;
class Sprite;

/// Gives a sprite an SVG file's text and what its root element says. Reports what the renderer could not draw.
void ReadSvg(std::string text, Sprite& sprite, Problems& problems);

} // namespace orsk
