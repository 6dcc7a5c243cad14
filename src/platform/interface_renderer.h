#pragma once

#include "platform/interface_atlas.h"
#include "platform/interface_mesh.h"

namespace orsk {

/// Draws the interface over the world, as a rule in one draw call.
class InterfaceRenderer {
public:
    InterfaceRenderer();

    /// Into the bound framebuffer, which is as large as the list's window and has no samples.
    void Draw(const DrawList& list, DrawStats& stats);

private:
    /// One step in halving the frame, and in doubling it again, which is what blurs it.
    struct BlurLevel {
        int width;
        int height;
        gl::Texture texture;
        gl::Framebuffer framebuffer;
    };

    void DrawPending(GLuint texture);
    GLuint BlurFrame(Vec2 windowSize, float radius);

    gl::Program program;
    gl::VertexArray layout;
    gl::Buffer buffer;
    InterfaceAtlas atlas;
    InterfaceMesh mesh;
    std::vector<BlurLevel> blurLevels;
    Vec2 blurredSize;
    DrawStats drawn;
};

} // namespace orsk
