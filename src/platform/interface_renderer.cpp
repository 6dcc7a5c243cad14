/*
 * Draws a list's items in order, collecting their triangles in the mesh and sending them together.
 * What is pending is drawn early when the atlas is about to start afresh or when a blur needs the
 * frame as it stands so far, and once more at the end. Colours are premultiplied throughout, which
 * the blend function, the border mix and the shine all depend on. A blur shrinks the frame step by
 * step and enlarges it again, and the result is drawn as a backdrop.
 */
#include "platform/interface_renderer.h"

#include <cstddef>

namespace orsk {
namespace {

constexpr Vec2 ReferenceCanvas{1920, 1080};
constexpr int BlurLevelCount = 5;

// Maps pixels to clip space with y upwards: in a window 1920 wide, x = 960 becomes 0. The
// locations have to match the attributes set in the constructor.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aBorderColor;
layout(location = 3) in vec3 aPlace;
layout(location = 4) in vec4 aBox;
layout(location = 5) in vec4 aLook;
layout(location = 6) in vec4 aShine;
uniform vec2 windowSize;
out vec2 uv;
out vec4 color;
out vec4 borderColor;
out vec3 place;
flat out vec4 box;
flat out vec4 look;
flat out vec4 shine;

void main() {
    gl_Position = vec4(positionAndUv.xy / windowSize * 2.0 - 1.0, 0.0, 1.0);
    uv = positionAndUv.zw;
    color = aColor;
    borderColor = aBorderColor;
    place = aPlace;
    box = aBox;
    look = aLook;
    shine = aShine;
})";

// `depth` is the distance in pixels to the rounded edge, positive inside. For a half size of 50 by
// 20 and a radius of 10 the core is (40, 10), so the point (50, 0) gets 10 - 10 = 0 and the centre
// gets 20. Edge coverage comes last, so that it scales colour and alpha alike.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
in vec4 borderColor;
in vec3 place;      // in the box (xy), in the shine (z)
flat in vec4 box;   // core (xy), radius, sharpness
flat in vec4 look;  // ramp (xy), border width, grey
flat in vec4 shine; // colour, intensity
out vec4 result;

void main() {
    vec2 beyond = abs(place.xy) - box.xy;
    float depth = box.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    result = clamp(textureLod(picture, uv, 0.0) * look.x + look.y, 0.0, 1.0);
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), look.w);
    result *= mix(borderColor, color, clamp(depth - look.z + 0.5, 0.0, 1.0));
    float band = clamp((1.0 - abs(place.z)) * 2.0, 0.0, 1.0) * min(shine.a, 1.0);
    result.rgb = mix(result.rgb, shine.rgb * result.a, band);
    result *= smoothstep(-0.5, 0.5, depth * box.w);
})";

void Blit(GLuint from, int fromWidth, int fromHeight, GLuint to, int toWidth, int toHeight) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromWidth, fromHeight, 0, 0, toWidth, toHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

} // namespace

InterfaceRenderer::InterfaceRenderer()
    : program(VertexShader, FragmentShader), atlas([this] { DrawPending(atlas.Texture()); }), mesh(atlas) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    constexpr std::size_t stride = sizeof(InterfaceVertex);
    // Each attribute spans neighbouring fields: this one reads position and uv, the fourth inBox
    // and inShine. Reordering the fields of InterfaceVertex would break that.
    gl::Attribute(0, 4, GL_FLOAT, stride, offsetof(InterfaceVertex, varying.position));
    gl::Attribute(1, 4, GL_FLOAT, stride, offsetof(InterfaceVertex, varying.color));
    gl::Attribute(2, 4, GL_FLOAT, stride, offsetof(InterfaceVertex, varying.borderColor));
    gl::Attribute(3, 3, GL_FLOAT, stride, offsetof(InterfaceVertex, varying.inBox));
    gl::Attribute(4, 4, GL_FLOAT, stride, offsetof(InterfaceVertex, flat.core));
    gl::Attribute(5, 4, GL_FLOAT, stride, offsetof(InterfaceVertex, flat.ramp));
    gl::Attribute(6, 4, GL_FLOAT, stride, offsetof(InterfaceVertex, flat.shine));
    glBindVertexArray(0);
}

void InterfaceRenderer::Draw(const DrawList& list, DrawStats& stats) {
    const Vec2 window = list.WindowSize();
    glViewport(0, 0, RoundToInt(window.x), RoundToInt(window.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    program.Use();
    glUniform2f(program.Uniform("windowSize"), window.x, window.y);

    // Counted in a member, because the atlas's callback can also cause draw calls while the mesh
    // is being built.
    drawn = stats;
    const float restingScale = Min(window.x / ReferenceCanvas.x, window.y / ReferenceCanvas.y);
    for (const DrawList::Item& item : list.Items()) {
        if (const auto* box = std::get_if<DrawList::BoxItem>(&item.what)) {
            mesh.AddBox(item, box->paint);
        } else if (const auto* sprite = std::get_if<DrawList::SpriteItem>(&item.what)) {
            mesh.AddSprite(item, *sprite->sprite, sprite->paint, restingScale);
        } else if (const auto* text = std::get_if<DrawList::TextItem>(&item.what)) {
            mesh.AddText(item, *text, list.Characters(*text));
        } else {
            // Everything beneath the blur must be in the frame before it is copied. The backdrop
            // is then drawn at once, since it reads another texture than the atlas.
            DrawPending(atlas.Texture());
            mesh.AddBackdrop(item, window);
            DrawPending(BlurFrame(window, std::get<DrawList::BlurItem>(item.what).radius * item.transform.Scale()));
        }
    }
    DrawPending(atlas.Texture());
    stats = drawn;
    glDisable(GL_BLEND);
}

void InterfaceRenderer::DrawPending(GLuint texture) {
    if (mesh.vertices.empty()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh.vertices).size_bytes()), mesh.vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, Count(mesh.vertices));
    glBindVertexArray(0);
    drawn.Count(Count(mesh.vertices) / 3);
    mesh.vertices.clear();
}

GLuint InterfaceRenderer::BlurFrame(Vec2 windowSize, float radius) {
    GLint frame = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frame);
    const int width = RoundToInt(windowSize.x);
    const int height = RoundToInt(windowSize.y);
    // The levels are rebuilt only when the window's size changes. For 1920 by 1080 they go from
    // 960 by 540 down to 60 by 33.
    if (std::exchange(blurredSize, windowSize) != windowSize) {
        blurLevels.clear();
        for (int halvings = 1; halvings <= BlurLevelCount; ++halvings) {
            BlurLevel& level = blurLevels.emplace_back(Max(width >> halvings, 1), Max(height >> halvings, 1));
            level.texture = gl::MakeTexture(level.width, level.height, GL_RGB8);
            glBindFramebuffer(GL_FRAMEBUFFER, level.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, level.texture, 0);
        }
    }

    const auto copy = [](const BlurLevel& from, const BlurLevel& to) {
        Blit(from.framebuffer, from.width, from.height, to.framebuffer, to.width, to.height);
    };
    // Each further level doubles the reach: a radius of 4 goes down to level 1, 16 to level 3, and
    // 64 is held at level 4, the last.
    const int deepest = Clamp(RoundToInt(std::log2(radius)) - 1, 1, BlurLevelCount - 1);
    const BlurLevel& first = blurLevels.front();
    Blit(frame, width, height, first.framebuffer, first.width, first.height);
    for (int i = 0; i < deepest; ++i) {
        copy(blurLevels[i], blurLevels[i + 1]);
    }
    for (int i = deepest; i > 0; --i) {
        copy(blurLevels[i], blurLevels[i - 1]);
    }
    // The blits changed both bindings, and the drawing that follows has to reach the caller's
    // framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    return first.texture;
}

} // namespace orsk
