/*
 * Turns a stream of input events into one state per frame. The `InputFeed` functions queue
 * closures, and `InputState::Step` runs them in order until one returns false; that one stays at
 * the front and is tried again in the next frame. A closure that returns false must therefore
 * leave the state untouched. The `Input` functions only read the result, apart from `SetTypist`,
 * which takes effect at once.
 */
#include "engine/input/input.h"

#include "engine/application.h"
#include "engine/base/enum_names.h"
#include "engine/scene/system.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace orsk {
namespace {

struct Switch {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;

    /// False when it has already changed in this frame.
    bool Set(bool down) {
        if (wentDown || wentUp) {
            return false;
        }
        // Pressing what is already held sets `wentDown` again, which is how a keyboard repeat
        // shows. Releasing what is not held sets neither flag, so it does not block a later change
        // in the same frame.
        wentDown = down;
        wentUp = held && !down;
        held = down;
        return true;
    }
};

/// Plays the queued input into each frame's state. A change that would hide an earlier one of the same frame waits,
/// with all behind it, for the next frame.
class InputState final : public System {
public:
    InputState() : System(Phase::Input) {}

    void Step() override {
        BeginFrame();
        while (!queue.empty() && queue.front()(*this)) {
            queue.pop_front();
        }
        if (!touches.empty()) {
            pointer = touches.front().position;
        }
    }

    // The pointer is good only until `touches` next grows or shrinks.
    Touch* FindTouch(int id) {
        const auto touch = std::ranges::find(touches, id, &Touch::id);
        return touch == touches.end() ? nullptr : &*touch;
    }

    bool MoveTouch(int id, Vec2 position, TouchPhase phase) {
        Touch* touch = FindTouch(id);
        if (!touch) {
            // A mouse without a touch is hovering. Other unknown ids are dropped, and both cases
            // return true, since false would hold up the whole queue.
            pointer = id == InputFeed::MouseTouchId ? position : pointer;
            return true;
        }
        // When a tap's down and up arrive together, the up waits here so that `Began` lasts a
        // frame. After `Ended`, the wait lets `BeginFrame` remove the touch first.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
            return false;
        }
        // Moves within one frame add up: 10 to 14 to 20 gives a delta of 10.
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = phase;
        return true;
    }

    Switch Button(MouseButton button) const {
        if (button != MouseButton::Left || touches.empty()) {
            return buttons[static_cast<int>(button)];
        }
        const TouchPhase phase = touches.front().phase;
        return {phase != TouchPhase::Ended, phase == TouchPhase::Began, phase == TouchPhase::Ended};
    }

    Switch KeyState(Key key) const {
        // Relies on the order of `Key`, where the letters and digits come before `F1`. The stored
        // switches keep changing during typing, so a key still held reads as held again
        // afterwards.
        const bool isText = key <= Key::Digit9 || key == Key::Space;
        return typist && isText ? Switch() : keys[static_cast<int>(key)];
    }

    std::deque<std::function<bool(InputState&)>> queue;
    std::vector<Touch> touches;
    std::array<Switch, EnumNames<MouseButton>().size()> buttons;
    std::array<Switch, EnumNames<Key>().size()> keys;
    Vec2 pointer;
    float wheel = 0;
    std::string typed;
    Ref<const Referable> typist;

private:
    void BeginFrame() {
        // This must come before the loop below, which would turn an ended touch back into a
        // stationary one.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        for (const std::span<Switch> switches : {std::span<Switch>(buttons), std::span<Switch>(keys)}) {
            for (Switch& each : switches) {
                // Keeps `held` and resets both change flags to false.
                each = {each.held};
            }
        }
        wheel = 0;
        typed.clear();
    }
};

InputState& State() { return PerRun<InputState>(); }

} // namespace

std::span<const Touch> Input::Touches() { return State().touches; }
Vec2 Input::PointerPosition() { return State().pointer; }
bool Input::PointerDown(MouseButton button) { return State().Button(button).wentDown; }
bool Input::PointerHeld(MouseButton button) { return State().Button(button).held; }
bool Input::PointerUp(MouseButton button) { return State().Button(button).wentUp; }
float Input::Wheel() { return State().wheel; }
bool Input::KeyDown(Key key) { return State().KeyState(key).wentDown; }
bool Input::KeyHeld(Key key) { return State().KeyState(key).held; }
bool Input::KeyUp(Key key) { return State().KeyState(key).wentUp; }
bool Input::DevKeyDown(Key key) { return App().developer && KeyDown(key); }
const std::string& Input::TypedText() { return State().typed; }
void Input::SetTypist(const Referable* typist) { State().typist = typist; }
bool Input::IsTyping() { return State().typist != nullptr; }

Vec2 Input::Axes() {
    // Opposite directions cancel to 0. During typing the WASD half reads as released, but the
    // arrows still count.
    const auto either = [](Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.f : 0.f; };
    return {either(Key::Right, Key::D) - either(Key::Left, Key::A),
            either(Key::Up, Key::W) - either(Key::Down, Key::S)};
}

void InputFeed::TouchDown(int id, Vec2 position) {
    State().queue.emplace_back([=](InputState& state) {
        if (const Touch* touch = state.FindTouch(id)) {
            // A second down for a live touch is used up without effect. One that reuses an ended
            // id waits until that touch is removed.
            return touch->phase != TouchPhase::Ended;
        }
        state.touches.push_back({id, TouchPhase::Began, position, {}, position});
        return true;
    });
}

void InputFeed::TouchMove(int id, Vec2 position) {
    State().queue.emplace_back([=](InputState& state) { return state.MoveTouch(id, position, TouchPhase::Moved); });
}

void InputFeed::TouchUp(int id, Vec2 position) {
    State().queue.emplace_back([=](InputState& state) { return state.MoveTouch(id, position, TouchPhase::Ended); });
}

void InputFeed::Button(MouseButton button, bool down) {
    State().queue.emplace_back([=](InputState& state) { return state.buttons[static_cast<int>(button)].Set(down); });
}

void InputFeed::Wheel(float notches) {
    State().queue.emplace_back([=](InputState& state) {
        state.wheel += notches;
        return true;
    });
}

void InputFeed::KeyChange(Key key, bool down) {
    // Typed text and the keys that edit it must reach a field in the order of typing.
    State().queue.emplace_back([=](InputState& state) {
        // The text is tested first, so a key that has to wait has not yet changed its switch.
        return state.typed.empty() && (key == Key::None || state.keys[static_cast<int>(key)].Set(down));
    });
}

void InputFeed::Text(std::string text) {
    State().queue.emplace_back([text = std::move(text)](InputState& state) {
        // Feeding "a", Backspace, "b" at once takes three frames: "a" is typed, then Backspace
        // goes down, then "b" is typed.
        if (state.keys[static_cast<int>(Key::Backspace)].wentDown) {
            return false;
        }
        state.typed += text;
        return true;
    });
}

} // namespace orsk
