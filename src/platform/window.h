#pragma once

#include "engine/base/ref.h"
#include "engine/math/vector.h"

#include <memory>
#include <string>

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace orsk {

class Sprite;

/// The game's window with its OpenGL ES 3 context, and the source of the player's input.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        /// Draws with no display, for screenshots.
        Offscreen,
    };

    /// Null, with the reason in `problem`, when there is no display or no GL.
    static std::unique_ptr<Window> Open(const char* title, Vec2 size, Mode mode, std::string& problem);
    Window(const Window&) = delete;
    ~Window();

    /// In pixels.
    Vec2 Size() const;
    bool IsMinimized() const { return minimized; }

    /// Hands input, size changes and the pause and quit notices to the running engine.
    void PumpEvents();
    void Present();

    static void OpenInBrowser(const std::string& link);

private:
    Window() = default;

    void Handle(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event) const;
    void FollowCursor();
    void SetMinimized(bool now);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    SDL_Cursor* cursor = nullptr;
    Ref<const Sprite> cursorPicture;
    bool minimized = false;
    bool synced = false;
};

} // namespace orsk
