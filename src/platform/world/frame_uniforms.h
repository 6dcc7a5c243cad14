#pragma once

#include <glm/mat4x4.hpp>

namespace orsk {

struct Lighting;
class WorldList;

/// What every shader of the world knows of the frame, laid out like `shaders::Frame`.
struct FrameUniforms {
    /// Fits the shadow map, of that side, around what the view shows.
    FrameUniforms(const WorldList& list, const Lighting& lighting, int shadowSize);

    glm::mat4 worldToView;
    glm::mat4 worldToSun;
    glm::vec4 toSun;
    glm::vec4 sun;
    glm::vec4 shade;
    glm::vec4 toViewer;
};

} // namespace orsk
