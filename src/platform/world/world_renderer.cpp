/*
 * Draws one camera's view from start to finish. It collects what is visible, uploads it, fills the
 * shadow map if the quality level has one, and draws solid meshes before anything that blends.
 * See-through meshes go between the two halves of the quads, so marks on the ground stay beneath
 * them. The result goes straight to the window when it can, and otherwise through an off-screen
 * target. The passes share OpenGL state, such as the depth mask, culling and texture units, so
 * their order matters.
 */
#include "platform/world/world_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "platform/world/frame_uniforms.h"
#include "platform/world/quality.h"
#include "platform/world/shaders.h"

namespace orsk {
namespace {

enum TextureUnit : GLint { StampUnit, MatrixUnit, ShadowUnit };

/// What is wider than this is a piece of the landscape, and gets no spot.
constexpr float WidestSpot = 12;

void Connect(const gl::Program& program) {
    // Sampler uniforms are set on the program in use, so this has to come first. The program
    // remembers them, and once is enough.
    program.Use();
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, "Frame"), 0);
    glUniform1i(program.Uniform("stamps"), StampUnit);
    glUniform1i(program.Uniform("matrices"), MatrixUnit);
    glUniform1i(program.Uniform("shadows"), ShadowUnit);
}

} // namespace

WorldRenderer::WorldRenderer() : quadProgram(shaders::QuadVertex, shaders::QuadFragment, shaders::Frame) {
    Connect(quadProgram);
}

void WorldRenderer::Draw(const Camera& camera, Vec2 windowSize, DrawStats& stats) {
    list.Collect(camera);
    const Quality& quality = Qualities[list.quality];
    // The spots are quads of the list, so they must be in it before the upload.
    if (quality.shadowSize == 0) {
        AddSpotShadows();
    }
    Upload(quality.shadowSize);

    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (quality.shadowSize > 0) {
        DrawShadows(quality.shadowSize, stats);
    }

    const Rect area{camera.viewport.min * windowSize, camera.viewport.max * windowSize};
    // Shrinks but never enlarges: an area of 2560 by 1440 with a limit of 1080 is drawn at 1920 by
    // 1080.
    const Vec2 size = area.Size() * Min(1.f, float(quality.tallest) / Max(area.Height(), 1));
    // The window can be drawn into directly only if the view fills it unscaled and needs no
    // merging of samples.
    const bool straightToWindow = quality.samples == 0 && size == windowSize;
    if (straightToWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
    } else {
        target.Bind(Max(RoundToInt(size.x), 1), Max(RoundToInt(size.y), 1), quality.samples);
    }
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawMeshes(false, quality.shadowTaps, stats);

    glEnable(GL_BLEND);
    // Colours arrive multiplied by their alpha, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawQuads(QuadBatch::Half::BelowOrderZero, stats);
    DrawMeshes(true, quality.shadowTaps, stats);
    DrawQuads(QuadBatch::Half::Rest, stats);

    // Clearing the depth buffer obeys this mask, so if it stayed off the next frame would keep old
    // depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    if (!straightToWindow) {
        target.CopyToWindow(area);
    }
}

void WorldRenderer::AddSpotShadows() {
    for (const WorldList::MeshItem& item : list.meshes) {
        const Bounds box = PlaceBounds((*item.mesh)->bounds, item.pose);
        // The width is the mean of both ground sides: a box of 2 by 1 counts as 1.5 and gets a
        // radius of 0.96. The spot fades with the item's opacity and sorts just below the other
        // ground marks.
        if (const float width = (box.Size().x + box.Size().z) / 2; item.material.castsShadow && width < WidestSpot) {
            const float radius = width * 0.64f;
            list.AddStamp(Stamp::Soft, box.Center().WithY(WorldList::GroundLift), Vec3::Right * radius,
                          Vec3::Forward * radius, {Color::Hex(0x101838, 0.55f * item.material.opacity)},
                          WorldList::GroundOrder - 1);
        }
    }
}

void WorldRenderer::Upload(int shadowSize) {
    const std::array uniforms{FrameUniforms(list, SceneLighting::Current(), shadowSize)};
    // Slot 0 is the one that Connect gives the Frame block. The call also binds the buffer for the
    // fill that follows.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUniforms);
    gl::Fill(GL_UNIFORM_BUFFER, uniforms);
    // Each unit is made active before the step that binds its texture there.
    glActiveTexture(GL_TEXTURE0 + MatrixUnit);
    meshes.Prepare(list);
    glActiveTexture(GL_TEXTURE0 + StampUnit);
    quads.Prepare(list);
}

void WorldRenderer::DrawShadows(int size, DrawStats& stats) {
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    UseMeshProgram("Depth", 0);
    const MeshBatches::Batch* land = BeginShadows(size, stats);
    for (const MeshBatches::Batch& batch : meshes.All()) {
        // The land's depths are already in the map, copied from its cache.
        if (&batch != land) {
            meshes.DrawCasters(batch, stats);
        }
    }
}

const MeshBatches::Batch* WorldRenderer::BeginShadows(int size, DrawStats& stats) {
    // Searches from the back for a batch that casts and counts as landscape. Just this one is
    // cached; others are drawn every frame along with the figures.
    const auto land = std::find_if(meshes.All().rbegin(), meshes.All().rend(), [&](const MeshBatches::Batch& batch) {
        return batch.casters > 0 && meshes.AsLandscape(batch);
    });
    if (land == meshes.All().rend()) {
        shadowMap.Begin(size);
        return nullptr;
    }
    const Pose& pose = meshes.AsLandscape(*land)->pose;
    const LandShadowKey key{*land->mesh,
                            {pose.position, pose.scale, list.view.position, SceneLighting::Current().sunDirection},
                            {pose.rotation, list.view.rotation},
                            list.halfSize,
                            size};
    // The new key is stored even as it is compared, so the cached map has to be redrawn right
    // here. It holds the land alone, and moving things are added only to the copy.
    if (std::exchange(landShadowKey, key) != key) {
        landShadows.Begin(size);
        meshes.DrawCasters(*land, stats);
    }
    shadowMap.BeginFrom(landShadows);
    return &*land;
}

void WorldRenderer::DrawMeshes(bool seeThrough, int shadowTaps, DrawStats& stats) {
    // The quads drawn in between turn culling off.
    glEnable(GL_CULL_FACE);
    for (const MeshBatches::Batch& batch : meshes.All()) {
        if (batch.seeThrough == seeThrough) {
            const bool lit = batch.surface == Surface::Lit || batch.surface == Surface::Water;
            // A faded figure still hides its own far side.
            glDepthMask(lit || !seeThrough);
            // Unlit surfaces get no taps, which leaves the shadow code out of their program.
            UseMeshProgram(EnumName(batch.surface), lit ? shadowTaps : 0);
            meshes.DrawInView(batch, list, stats);
        }
    }
}

void WorldRenderer::DrawQuads(QuadBatch::Half half, DrawStats& stats) const {
    // Quads are hidden by nearer things but must not hide each other, and they show from both
    // sides.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    quadProgram.Use();
    quads.Draw(half, stats);
}

void WorldRenderer::UseMeshProgram(std::string_view variant, int shadowTaps) {
    // The map keeps only a view of the name, so its characters must outlive the map, as a
    // literal's do.
    const std::pair key(variant, shadowTaps);
    if (!meshPrograms.contains(key)) {
        const std::string prelude = Format("#define {0}\n#define TAPS {1}\n{2}", variant, shadowTaps, shaders::Frame);
        Connect(meshPrograms.try_emplace(key, shaders::MeshVertex, shaders::MeshFragment, prelude).first->second);
    }
    meshPrograms.at(key).Use();
}

} // namespace orsk
