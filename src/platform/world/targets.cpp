/*
 * Manages the off-screen buffers that the world and the sun's depths are drawn into. Both classes
 * keep their storage while the requested size stays the same and remake it otherwise, starting
 * from a size of 0 so that the first real request creates it. Binding also sets the viewport, so
 * drawing can follow at once.
 */
#include "platform/world/targets.h"

namespace orsk {

void WorldTarget::Bind(int newWidth, int newHeight, int newSamples) {
    if (width != newWidth || height != newHeight || samples != newSamples) {
        width = newWidth;
        height = newHeight;
        samples = newSamples;
        glBindFramebuffer(GL_FRAMEBUFFER, merged);
        // This one has no samples but the same size and format, as merging requires.
        Attach(mergedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, drawn);
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
        Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    glViewport(0, 0, width, height);
}

void WorldTarget::Attach(const gl::Renderbuffer& storage, GLenum attachment, GLenum format, int storageSamples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, storageSamples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

void WorldTarget::CopyToWindow(const Rect& area) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    // Samples are merged at equal size first, and the stretching is left to the second copy.
    if (samples > 0) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, merged);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, merged);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // At equal height the pixels map one to one, and smoothing could only blur them.
    const GLenum filter = RoundToInt(area.Height()) == height ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, width, height, RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.max.x),
                      RoundToInt(area.max.y), GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Begin(int newSize) {
    Bind(newSize);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BeginFrom(const ShadowMap& other) {
    // Takes the other's size, because depths can be copied only between buffers of equal size and
    // format.
    Bind(other.size);
    // Only the reading side moves to the other map, so later draws still go into this one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void ShadowMap::Bind(int newSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Stores the new size and compares the old one in a single step. A new texture has to be
    // attached again, as the framebuffer still refers to the old one.
    if (std::exchange(size, newSize) != newSize) {
        depths = gl::MakeTexture(size, size, GL_DEPTH_COMPONENT16);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
    }
    glBindTexture(GL_TEXTURE_2D, depths);
    glViewport(0, 0, size, size);
}

} // namespace orsk
