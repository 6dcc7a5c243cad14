#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace orsk {

/// Shows a mesh at its object's pose.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh shown, const Material& look = {}) : mesh(std::move(shown)), material(look) {}

    SharedMesh mesh;
    Material material;
    /// Optional. It has to be a component or an asset.
    Ref<const PartPoser> poser;
    /// Small scenery names the lowest quality level at which it is worth drawing.
    int minQuality = 0;

    /// Covers the mesh with a colour that fades in real time, as the answer to a hit.
    void Flash(Color color = Color::White, float seconds = 0.14f);
    /// The box around the mesh at rest.
    Bounds WorldBounds() const { return PlaceBounds(mesh ? mesh->bounds : Bounds{}, object.WorldPose()); }

    void Draw(WorldList& list) const override;

private:
    Color flashColor;
    float flashSeconds = 1;
    double flashEnd = 0;
};

} // namespace orsk
