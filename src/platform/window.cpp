/*
 * Opens an SDL window with its GL context, turns SDL's events into the engine's keys, touches and
 * notices, and shows finished frames. Pumping drains the event queue, then refreshes the screen
 * size and the cursor, so both reflect what just arrived. The left mouse button and the mouse's
 * motion are fed as one more touch. Pointer positions leave here in drawable pixels, counted from
 * the bottom left.
 */
#include "platform/window.h"

#include "engine/application.h"
#include "engine/draw/sprite.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/text/format.h"
#include "engine/text/log.h"
#include "platform/sprite_painter.h"

#include <SDL.h>

namespace orsk {
namespace {

// In window units, which can be larger than pixels on a dense screen.
constexpr Vec2 SmallestSize{640, 360};

// Needs the keys of a run to be consecutive in Key, as they are in SDL: C is two after A in both.
Key Offset(Key first, SDL_Keycode by) { return static_cast<Key>(static_cast<int>(first) + by); }

Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return Offset(Key::A, code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return Offset(Key::Digit0, code - SDLK_0);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return Offset(Key::F1, code - SDLK_F1);
    }
    switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::Minus;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    // Unlisted keys are still fed to the engine, as None.
    default: return Key::None;
    }
}

/// With no display SDL falls back to a driver that shows nothing, which would leave a player looking at no window.
bool FellBackToNoDisplay() {
    // The driver's name is null until video has started, so this may run only after a successful
    // SDL_InitSubSystem.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint means that the driver was asked for, as in Offscreen mode, so it is no fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

std::unique_ptr<Window> Window::Open(const char* title, Vec2 size, Mode mode, std::string& problem) {
    if (mode == Mode::Offscreen) {
        // SDL reads this hint when video starts, so it is set before that. The override priority
        // beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this SDL would catch an interrupt and turn it into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise a finger would also arrive as a mouse and count as two touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // Made before anything can fail, so that each early return lets the destructor release
    // whatever was opened so far. The constructor is private, which rules out make_unique.
    std::unique_ptr<Window> opened(new Window);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
        problem = "There is no display to open a window on. Start the game from a desktop session.";
        return nullptr;
    }

    // SDL applies these attributes to windows created afterwards, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    opened->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                                      RoundToInt(size.y), flags);
    // A failed window leaves the context null too, so one test below covers both failures.
    opened->context = opened->window ? SDL_GL_CreateContext(opened->window) : nullptr;
    if (!opened->context) {
        problem = Format("OpenGL ES 3.0 is not available ({0}). Check the graphics driver.", SDL_GetError());
        return nullptr;
    }
    // Never released: a driver that is unloaded leaks its globals, and is slow to load for the next window.
    SDL_GL_LoadLibrary(nullptr);
    SDL_SetWindowMinimumSize(opened->window, RoundToInt(SmallestSize.x), RoundToInt(SmallestSize.y));
    // Matches the initial `synced`, so Present has to act only when the setting differs.
    SDL_GL_SetSwapInterval(0);
    return opened;
}

// Copes with a half-opened window, whose pointers may still be null. The context goes before the
// window it was made for.
Window::~Window() {
    SDL_FreeCursor(cursor);
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // At least one pixel each way, so that a collapsed window cannot cause a division by zero.
    return {float(Max(width, 1)), float(Max(height, 1))};
}

void Window::PumpEvents() {
    // On a phone this is what shows and hides the keyboard.
    if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    App().screenSize = Size();
    FollowCursor();
}

void Window::FollowCursor() {
    const Cursor& wanted = MouseCursor();
    // Remembers the new picture and compares the old one in a single step, so a cursor is painted
    // when its picture changes and not every frame.
    if (std::exchange(cursorPicture, wanted.picture) == wanted.picture) {
        return;
    }
    // Freeing the cursor in use brings the system's back.
    SDL_FreeCursor(std::exchange(cursor, nullptr));
    if (wanted.picture) {
        const Bitmap picture = PaintSprite(*wanted.picture, Cursor::Size);
        // The surface below borrows these bytes, so they must stay until the cursor has been made.
        std::vector<std::uint8_t> bytes = picture.ToBytes();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), picture.Width(), picture.Height(), 32,
                                                                  picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
        cursor = SDL_CreateColorCursor(surface, RoundToInt(wanted.hotspot.x), RoundToInt(wanted.hotspot.y));
        // The cursor has its own copy of the picture by now.
        SDL_FreeSurface(surface);
        SDL_SetCursor(cursor);
    }
}

void Window::Present() {
    if (synced != App().verticalSync) {
        synced = App().verticalSync;
        SDL_GL_SetSwapInterval(synced ? 1 : 0);
    }
    SDL_GL_SwapWindow(window);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: App().quitRequested = true; break;
    case SDL_APP_WILLENTERBACKGROUND: SetMinimized(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetMinimized(false); break;
    case SDL_WINDOWEVENT:
        // The flag is read again on every window event, so minimizing and restoring need no cases
        // of their own. SetMinimized ignores repeats.
        SetMinimized((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            App().OnFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Only a text field wants the keyboard's repeat.
        if (event.key.repeat == 0 || Input::IsTyping()) {
            InputFeed::KeyChange(ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
    case SDL_MOUSEWHEEL: InputFeed::Wheel(event.wheel.preciseY); break;
    default: HandlePointer(event); break;
    }
}

void Window::HandlePointer(const SDL_Event& event) const {
    const auto feedFinger = [&](void (*feed)(int, Vec2)) {
        // SDL gives shares from the top left, so y is flipped: (0.25, 0.25) in 800 by 600 becomes
        // (200, 450). The mask makes SDL's 64-bit finger id fit an int.
        feed(static_cast<int>(event.tfinger.fingerId & 0xFFFF), Vec2{event.tfinger.x, 1 - event.tfinger.y} * Size());
    };
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    switch (event.type) {
    case SDL_FINGERDOWN: feedFinger(InputFeed::TouchDown); break;
    case SDL_FINGERMOTION: feedFinger(InputFeed::TouchMove); break;
    case SDL_FINGERUP: feedFinger(InputFeed::TouchUp); break;
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is held, so this touch can move without being down.
        InputFeed::TouchMove(InputFeed::MouseTouchId, ToPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            (down ? InputFeed::TouchDown : InputFeed::TouchUp)(InputFeed::MouseTouchId,
                                                               ToPixels(event.button.x, event.button.y));
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            InputFeed::Button(MouseButton::Right, down);
        } else if (event.button.button == SDL_BUTTON_MIDDLE) {
            InputFeed::Button(MouseButton::Middle, down);
        }
        break;
    default: break;
    }
}

void Window::OpenInBrowser(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("Cannot open {0}: {1}", link, SDL_GetError());
    }
}

void Window::SetMinimized(bool now) {
    // Several events can report the same state, and the engine hears only of changes.
    if (std::exchange(minimized, now) != now) {
        App().OnPause(now);
    }
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Mouse events come in window units, so they pass through shares of the window: x 200 of 800
    // is 0.25, or 400 in a drawable 1600 wide.
    return Vec2{float(x) / float(Max(width, 1)), 1 - float(y) / float(Max(height, 1))} * Size();
}

} // namespace orsk
