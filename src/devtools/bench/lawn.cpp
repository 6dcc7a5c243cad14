/*
 * Lays out a flat, clickable ground and aims a camera beside the bench panel.
 */
#include "devtools/bench/lawn.h"

#include "devtools/bench/bench.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace orsk::dev {

Camera& BuildLawn(float viewSize) {
    constexpr float Reach = 200;
    Mesh grass;
    grass.AddQuad({-Reach, 0, -Reach}, {-Reach, 0, Reach}, {Reach, 0, Reach}, {Reach, 0, -Reach},
                  {Color::Hex(0x6FA04A)});

    Object& lawn = NewObject("Lawn");
    lawn.layer = Layer::Ground;
    lawn.Add<MeshRenderer>(Share(std::move(grass)), Material{.castsShadow = false});
    // The box is 2 high and centred 1 below the ground, so its top is level with the grass at 0.
    lawn.Add<BoxCollider>(Vec3{2 * Reach, 2, 2 * Reach}, Vec3::Down);
    // Half the panel's width in world units, as the reference height spans twice viewSize.
    return AddCamera(Vec3::Right * (viewSize * Bench::Width / Canvas::Reference.y), viewSize);
}

} // namespace orsk::dev
