#pragma once

#include "engine/math/vector.h"
#include "platform/gl.h"

namespace orsk {

/// The picture that the world is drawn into before it goes to the window.
class WorldTarget {
public:
    /// Binds it at that size, remaking it when need be, and sets the viewport.
    void Bind(int newWidth, int newHeight, int newSamples);
    /// Stretches it over a part of the window's back buffer, in pixels.
    void CopyToWindow(const Rect& area) const;

private:
    void Attach(const gl::Renderbuffer& storage, GLenum attachment, GLenum format, int storageSamples) const;

    gl::Framebuffer drawn;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    // Samples can be merged only into a buffer of the same size and format, which the window need not be.
    gl::Framebuffer merged;
    gl::Renderbuffer mergedColor;
    int width = 0;
    int height = 0;
    int samples = 0;
};

/// The depths that the sun sees.
class ShadowMap {
public:
    /// Binds and clears it at that size, and leaves its texture bound to the active unit.
    void Begin(int newSize);
    /// The same, but it starts as a copy of the other.
    void BeginFrom(const ShadowMap& other);

private:
    void Bind(int newSize);

    gl::Framebuffer framebuffer;
    gl::Texture depths;
    int size = 0;
};

} // namespace orsk
