#pragma once

#include "engine/base/ref.h"
#include "engine/math/vector.h"

#include <span>
#include <string>

namespace orsk {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Shift, Control, Plus, Minus,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse while its left button is down. Every touch spends a frame in `Began` and a
/// later one in `Ended`, however quick the tap was.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// Where it began.
    Vec2 start;
};

/// What the player is doing in this frame. Positions are window pixels, y up.
class Input {
public:
    /// Oldest first.
    static std::span<const Touch> Touches();
    /// The first touch, or else where the mouse is.
    static Vec2 PointerPosition();
    // The left button is the first touch.
    static bool PointerDown(MouseButton button = MouseButton::Left);
    static bool PointerHeld(MouseButton button = MouseButton::Left);
    static bool PointerUp(MouseButton button = MouseButton::Left);
    /// Notches turned in this frame; positive is away from the player.
    static float Wheel();

    // While text is being typed, the letters, the digits and the space bar are not keys.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);
    /// `KeyDown`, only under `--dev`.
    static bool DevKeyDown(Key key);
    /// The arrow keys or WASD, each axis -1, 0 or 1.
    static Vec2 Axes();

    static const std::string& TypedText();
    /// Names who takes typed text; typing ends with null, or when the typist is destroyed.
    static void SetTypist(const Referable* typist);
    static bool IsTyping();
};

/// Where the platform, the driver and tests put input. It is seen from the next frame on, in order.
class InputFeed {
public:
    static constexpr int MouseTouchId = -1;

    static void TouchDown(int id, Vec2 position);
    /// For the mouse, also while no button is down.
    static void TouchMove(int id, Vec2 position);
    static void TouchUp(int id, Vec2 position);
    /// For the buttons other than the left one, which is the touch `MouseTouchId`.
    static void Button(MouseButton button, bool down);
    static void Wheel(float notches);
    /// Down twice in a row is the keyboard's repeat.
    static void KeyChange(Key key, bool down);
    static void Text(std::string text);
};

} // namespace orsk
