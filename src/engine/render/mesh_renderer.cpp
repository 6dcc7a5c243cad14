/*
 * Adds a mesh to the frame's list, mixing a fading flash into a copy of its material.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/world_list.h"

namespace orsk {

void MeshRenderer::Flash(Color color, float seconds) {
    flashColor = color;
    // The floor keeps the division in `Draw` away from zero.
    flashSeconds = Max(seconds, 1e-3f);
    flashEnd = Time::PreciseRealNow() + flashSeconds;
}

void MeshRenderer::Draw(WorldList& list) const {
    if (!mesh || list.quality < minQuality) {
        return;
    }
    Material shown = material;
    if (const float left = static_cast<float>(flashEnd - Time::PreciseRealNow()) / flashSeconds; left > 0) {
        // Full until 0.625 of the time is left, then a straight fade: at 0.25 left it is 0.4 of
        // the alpha.
        const float strength = Clamp01(left * 1.6f) * flashColor.a;
        shown.coat = shown.coat.a > 0 ? Lerp(shown.coat, flashColor, strength) : flashColor.WithAlpha(strength * 0.7f);
        shown.emission = Lerp(shown.emission, flashColor.WithAlpha(0.25f), strength);
    }
    list.AddMesh(mesh, object.WorldPose(), shown, poser);
}

} // namespace orsk
