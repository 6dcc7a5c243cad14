/*
 * Draws a frame in a fixed order: the interface is listed first, so that the world can be skipped
 * when the interface hides it, and painted last, over the world. The frame's size is kept, because
 * the picture writer reads back that many pixels from the buffer just drawn.
 */
#include "platform/renderer.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/occlusion.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "platform/interface_renderer.h"
#include "platform/world/world_renderer.h"

#include <SDL_image.h>

namespace orsk {

Renderer::Renderer() : interface(std::make_unique<InterfaceRenderer>()), interfaceList(std::make_unique<DrawList>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
    stats = {};
    frameWidth = width;
    frameHeight = height;
    const Vec2 size{float(width), float(height)};

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    interfaceList->Reset(size);
    DrawInterface(*interfaceList);
    // The emptiness test comes first, since front() needs an item.
    const bool covered = !interfaceList->Items().empty() && HidesWindow(interfaceList->Items().front(), size);
    if (const Camera* camera = Camera::Main(); camera && !covered) {
        if (!world) {
            world = std::make_unique<WorldRenderer>();
        }
        world->Draw(*camera, size, stats);
    }

    interface->Draw(*interfaceList, stats);
}

bool Renderer::SavePng(const std::string& path) const {
    const std::ptrdiff_t pitch = std::ptrdiff_t{frameWidth} * 4;
    std::vector<std::uint8_t> pixels(pitch * frameHeight);
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads from the bottom up, and a picture runs from the top down.
    for (int row = 0; row < frameHeight / 2; ++row) {
        // Of 5 rows, 0 and 1 trade places with 4 and 3, and the middle one stays.
        const auto top = pixels.begin() + row * pitch;
        std::swap_ranges(top, top + pitch, pixels.end() - (row + 1) * pitch);
    }
    // The surface borrows the pixels, so the vector has to outlive it. The X in the format leaves
    // alpha out, so the picture is opaque whatever alpha the frame holds.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frameWidth, frameHeight, 32, int(pitch),
                                           SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    return picture && IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

} // namespace orsk
