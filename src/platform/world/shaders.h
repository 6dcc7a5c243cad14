#pragma once

#include <string_view>

namespace orsk::shaders {

/// What every shader of the world knows of the frame. `FrameUniforms` is its twin.
extern const std::string_view Frame;

// These are compiled with the surface's name defined, or `Depth` for the shadow map, and with `TAPS`.
extern const std::string_view MeshVertex;
extern const std::string_view MeshFragment;

extern const std::string_view QuadVertex;
extern const std::string_view QuadFragment;

} // namespace orsk::shaders
