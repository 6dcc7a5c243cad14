#pragma once

#include "platform/gl.h"

#include <memory>
#include <string>

namespace orsk {

class DrawList;
class InterfaceRenderer;
class WorldRenderer;

/// Draws the running engine's frames. It is made and destroyed with an OpenGL ES 3 context current.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The world, then the interface, into the window's back buffer, which needs no depth and no samples.
    void Draw(int width, int height);
    /// Of the last frame.
    DrawStats Stats() const { return stats; }
    /// Writes the last frame, before the buffers are swapped. False when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    /// Made when a scene first has a camera.
    std::unique_ptr<WorldRenderer> world;
    std::unique_ptr<InterfaceRenderer> interface;
    std::unique_ptr<DrawList> interfaceList;
    DrawStats stats;
    int frameWidth = 0;
    int frameHeight = 0;
};

} // namespace orsk
