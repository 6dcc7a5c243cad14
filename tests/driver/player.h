#pragma once

#include "driver/screen.h"
#include "engine/input/input.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace orsk::driver {

/// Thrown when a command cannot be carried out.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number in a script or in an `x,y` target, or nothing when the text is no number. An infinite or undefined one
/// throws `Stuck`: no wait, count, span or point can take it.
std::optional<float> ParseScriptNumber(std::string_view text);
/// The same at double precision, for comparing with what the game shows or has saved.
std::optional<double> ParseScriptDouble(std::string_view text);

/// The hands of a player. It only looks at the screen and feeds real input, and throws `Stuck` where a player
/// would be stuck. A target is what `See` takes, or `x,y` in pixels from the top left, as on a screenshot.
class Player {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    explicit Player(std::function<void()> stepFrame) : step(std::move(stepFrame)) {}

    void Wait(float seconds) const;
    /// False when the condition did not come true in time.
    bool WaitFor(const std::function<bool()>& condition, float seconds) const;
    void WaitUntilVisible(std::string_view target) const;
    void WaitUntilGone(std::string_view target) const;
    void WaitUntilScene(std::string_view name) const;

    /// Gives the target a moment to arrive and come to rest, as a person would.
    void Tap(std::string_view target) const { TapAt(Locate(target)); }
    void TapAt(Vec2 point) const;
    /// The second tap falls on the same spot, whatever is there by then.
    void DoubleTap(std::string_view target) const;
    /// Taps the target if a tap would reach it right now.
    bool TapIfAble(std::string_view target) const;
    void Drag(std::string_view from, std::string_view to) const;
    void DragBetween(Vec2 from, Vec2 to, float seconds = 0.3f) const;
    /// Drags whichever list holds the target until it can be tapped.
    void ScrollTo(std::string_view target) const;
    void Type(std::string_view text) const;
    void Press(Key key) const;

    static bool Sees(std::string_view target) { return !See(target).empty(); }
    static bool CanTap(std::string_view target);
    /// The text of the best match; empty when it is not on screen.
    static std::string Read(std::string_view target);

private:
    Vec2 Locate(std::string_view target) const;
    void Await(const std::function<bool()>& condition, const std::string& what) const;

    std::function<void()> step;
};

} // namespace orsk::driver
