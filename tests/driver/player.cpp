/*
 * Turns the targets and gestures of a script into touches, text and keys, and steps the game so
 * that it can answer them. Time here is a count of calls to `step`, 60 to the second, and not the
 * reading of a clock. Gestures on a named target go through `Locate`, which waits for it to come
 * to rest, while `TapIfAble` judges the screen as it is. A wait that runs out, or a target out of
 * reach, ends in `Stuck`.
 */
#include "driver/player.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

#include <cmath>

namespace orsk::driver {
namespace {

/// How long a tap waits for its target, which may still be popping in.
constexpr float TapPatience = 3;
constexpr float WaitPatience = 120;
// Every gesture uses this one finger, so each has to lift it before it returns.
constexpr int Finger = 0;

// Nothing when the text is not two numbers, so that it is then looked up as a name. Scripts count
// y from the top and the engine from the bottom: on a screen 720 high, `100,50` becomes (100,
// 670).
std::optional<Vec2> ParsePoint(std::string_view target) {
    const std::vector<std::string> parts = Split(target, ',');
    if (parts.size() != 2 || !ParseFloat(parts.front()) || !ParseFloat(parts.back())) {
        return std::nullopt;
    }
    return Vec2{*ParseScriptNumber(parts.front()), App().screenSize.y - *ParseScriptNumber(parts.back())};
}

// Passes an empty value on, so that callers can tell text that is no number from a number that is
// not finite, which throws.
template <class Number> std::optional<Number> Finite(std::optional<Number> number, std::string_view text) {
    if (number && !std::isfinite(*number)) {
        throw Stuck(Format("expected a finite number, not {0}", Trim(text)));
    }
    return number;
}

} // namespace

std::optional<float> ParseScriptNumber(std::string_view text) { return Finite(ParseFloat(text), text); }

std::optional<double> ParseScriptDouble(std::string_view text) { return Finite(ParseDouble(text), text); }

void Player::Wait(float seconds) const {
    // Rounded to whole frames: 0.5 s is 30 steps, and less than half a frame is none.
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) {
        step();
    }
}

bool Player::WaitFor(const std::function<bool()>& condition, float seconds) const {
    // Looking costs more than a frame does, so it looks only as often as a quick person would.
    constexpr float Glance = 4 * FrameSeconds;
    // It looks before it waits, so a condition that already holds costs no frame. Three seconds
    // make 45 looks, four frames apart.
    for (int glances = CeilToInt(seconds / Glance); glances > 0; --glances) {
        if (condition()) {
            return true;
        }
        Wait(Glance);
    }
    // One more look, for what came true during the last wait. With no time given, it is the only
    // one.
    return condition();
}

void Player::WaitUntilVisible(std::string_view target) const {
    Await([&] { return Sees(target); }, Format("{0} to appear", target));
}

void Player::WaitUntilGone(std::string_view target) const {
    Await([&] { return !Sees(target); }, Format("{0} to go", target));
}

void Player::WaitUntilScene(std::string_view name) const {
    // The name alone is not enough: with a load still pending, the next command could meet a scene
    // about to be replaced.
    Await([&] { return Scenes::ActiveName() == name && !Scenes::IsLoadPending(); }, Format("the scene {0}", name));
}

void Player::Await(const std::function<bool()>& condition, const std::string& what) const {
    if (!WaitFor(condition, WaitPatience)) {
        throw Stuck(Format("waited {0} s for {1}", WaitPatience, what));
    }
}

void Player::TapAt(Vec2 point) const {
    InputFeed::TouchDown(Finger, point);
    InputFeed::TouchUp(Finger, point);
    Wait(3 * FrameSeconds);
}

void Player::DoubleTap(std::string_view target) const {
    const Vec2 point = Locate(target);
    TapAt(point);
    TapAt(point);
}

bool Player::TapIfAble(std::string_view target) const {
    const std::vector<Sight> sights = See(target);
    // Only the best match counts. When that one is covered, a lesser match is not tried, even if a
    // tap would reach it.
    if (sights.empty() || !sights.front().tappable) {
        return false;
    }
    TapAt(*sights.front().reach);
    return true;
}

void Player::Drag(std::string_view from, std::string_view to) const {
    const Vec2 start = Locate(from);
    // Both ends are found before the finger goes down, as `Locate` may let frames pass.
    DragBetween(start, Locate(to));
}

void Player::DragBetween(Vec2 from, Vec2 to, float seconds) const {
    InputFeed::TouchDown(Finger, from);
    step();
    // At least one move, so that even a drag of no length in time passes through `to`. The usual
    // 0.3 s makes 18 moves, one a frame.
    const int frames = Max(RoundToInt(seconds / FrameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::TouchMove(Finger, Lerp(from, to, float(frame) / float(frames)));
        step();
    }
    InputFeed::TouchUp(Finger, to);
    Wait(2 * FrameSeconds);
}

void Player::ScrollTo(std::string_view target) const {
    // A spot to tap is not enough: the centre of the whole widget must lie in the part that is
    // seen, so a row that merely peeks in does not end the scrolling.
    const auto isInView = [&] {
        const std::vector<Sight> sights = See(target);
        return !sights.empty() && sights.front().reach &&
               sights.front().rect.Contains(sights.front().object->Get<Widget>()->PixelRect().Center());
    };
    Wait(0.5f);
    for (const Sight& sight : SeeInterface()) {
        const Ref<ScrollView> list = sight.object ? sight.object->Get<ScrollView>() : nullptr;
        // A list with something else on top at its centre is passed over, since the strokes start
        // there and would drag that instead.
        const Widget* top = list ? Interface::HitsAt(sight.rect.Center()).First() : nullptr;
        if (!top || !top->object.IsWithin(list->object)) {
            continue;
        }
        // On to the far end, then back to the near one.
        const Vec2 stroke =
            sight.rect.Size() * (list->direction == Direction::Vertical ? Vec2{0, 0.2f} : Vec2{-0.2f, 0});
        for (const float way : {1.f, -1.f}) {
            // A stroke that moves the list by no more than 1 has met its end. The infinite start
            // lets the first round run, and the list is tested again each time because the frames
            // in between may have removed it.
            for (float before = -Infinity; list && std::abs(list->Scrolled() - before) > 1;) {
                if (isInView()) {
                    return;
                }
                before = list->Scrolled();
                // A stroke covers a fifth of the list, 100 pixels of 500, so that no row is
                // carried past unseen. The second after it lets the list settle before it is
                // measured.
                DragBetween(sight.rect.Center(), sight.rect.Center() + stroke * way, 0.6f);
                Wait(1);
            }
        }
    }
    // Being seen is enough here, so a target that sits outside the lists, or that no stroke could
    // centre, is no failure.
    if (!Sees(target)) {
        throw Stuck(Format("no list on screen holds {0}", target));
    }
}

void Player::Type(std::string_view text) const {
    if (!Input::IsTyping()) {
        throw Stuck("no text field has the focus");
    }
    InputFeed::Text(std::string(text));
    Wait(2 * FrameSeconds);
}

void Player::Press(Key key) const {
    InputFeed::KeyChange(key, true);
    InputFeed::KeyChange(key, false);
    Wait(3 * FrameSeconds);
}

bool Player::CanTap(std::string_view target) {
    const std::vector<Sight> sights = See(target);
    return !sights.empty() && sights.front().tappable;
}

std::string Player::Read(std::string_view target) {
    const std::vector<Sight> sights = See(target);
    return sights.empty() ? "" : sights.front().text;
}

Vec2 Player::Locate(std::string_view target) const {
    if (const std::optional<Vec2> point = ParsePoint(target)) {
        return *point;
    }
    std::optional<Vec2> reach;
    // Each look stores the new spot in `reach` and compares it with the last. A widget seen at x
    // 100, 90 and 88 is accepted at 88, having moved less than 4 pixels, and never at first sight.
    // Things in the world may keep moving, so they are taken at once.
    const auto isAtRest = [&] {
        const std::vector<Sight> sights = See(target);
        const std::optional<Vec2> before = std::exchange(reach, sights.empty() ? std::nullopt : sights.front().reach);
        return reach && (sights.front().inWorld || (before && Distance(*before, *reach) < 4));
    };
    // A target still moving when the time is up is taken where it was last seen. Only one without
    // a spot to tap throws.
    if (!WaitFor(isAtRest, TapPatience) && !reach) {
        throw Stuck(Format(Sees(target) ? "{0} is covered" : "{0} is not on screen", target));
    }
    return *reach;
}

} // namespace orsk::driver
