/*
 * Gives tutorial steps their keyed objects to switch and their animated pointers. The controllers
 * share `KeyedObjects`: `Add` registers an object and hides it, and their public methods go
 * through `Switch` and warn of an unknown key. The pointer builders put a pulsing outline on a
 * target and a hand beside it, whose animator runs in real time.
 */
#include "progress/tutorial/tutorial_props.h"

#include "core/events/event_bus.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"

namespace orsk {
namespace {

/// Between a round button and the ring around it. With the ring's width and its breath, the ring's outside stays within
/// the HUD's margin of the edge that the button stands at.
constexpr float RingGap = 13;
constexpr float RingWidth = 11;
constexpr float RingBreath = 1.04f;

// Each part of `from` must be 1 or -1, because it also scales the picture. {1, -1} leaves it as
// drawn, and the hand moves from {90, -150} to {25, -70}.
void AddHand(Object& target, Vec2 from) {
    const Wiring wiring;
    // The picture points up and to the left, and is mirrored to come from any other side.
    Image& hand = AddImage(target, "Hand", "hand").Sized(150).CenteredAt(Anchor::Center);
    hand.object.SetLocalScale({from.x, -from.y, 1});
    TutorialHandAnimator& animator = hand.object.Add<TutorialHandAnimator>();
    animator.handImage = hand;
    animator.startPoint = from * Vec2{90, 150};
    animator.endPoint = from * Vec2{25, 70};
    animator.moveDuration = 0.6f;
    animator.loopDelay = 0.3f;
}

} // namespace

void KeyedObjects::Add(const std::string& key, Object& target) {
    target.SetActive(false);
    // A later object with the same key is hidden too but not stored, so `Switch` never shows it.
    if (!lookup.Contains(key)) {
        lookup[key] = target;
    }
}

// The result tells whether there was an object to switch, not whether its state changed.
bool KeyedObjects::Switch(std::string_view key, bool on) const {
    Object* target = lookup.ValueOr(key);
    if (target) {
        target->SetActive(on);
    }
    return target != nullptr;
}

void InGameTutorialImageController::ShowImage(std::string_view key, bool show) const {
    if (!Switch(key, show)) {
        Log::Warning("[InGameTutorialImageController] No image found for key '{0}'", key);
    }
}

void MetaTutorialImageController::ShowImage(std::string_view key, bool show) const {
    // Checked before anything is hidden, so an unknown key leaves the current picture showing.
    if (!lookup.Contains(key)) {
        Log::Warning("[MetaTutorialImageController] No image found for key {0}", key);
        return;
    }
    // Hiding one key leaves the other pictures as they are.
    if (show) {
        HideAll();
    }
    Switch(key, show);
}

void MetaTutorialImageController::HideAll() const {
    for (const auto& [key, picture] : lookup) {
        Switch(key, false);
    }
}

void TutorialWorldObjectController::SetObjectState(std::string_view key, bool isActive) const {
    // An empty key means that there is nothing to switch, and passes without a warning.
    if (!key.empty() && !Switch(key, isActive)) {
        Log::Warning("[TutorialWorldObject] Key not found or object null: {0}", key);
    }
}

void TutorialSmartDeactivator::Enabled() {
    EventBus::Subscribe(closeEventKey, *this, [this] { object.SetActive(false); });
}

void TutorialSmartDeactivator::Disabled() { EventBus::Unsubscribe(closeEventKey, *this); }

Routine TutorialHandAnimator::Point() {
    while (true) {
        // The share of the way stays below 1 here, so the end point is set after the loop. A
        // duration of 0 skips the loop and its division.
        for (float elapsed = 0; elapsed < moveDuration; elapsed += Time::RealDelta()) {
            handImage->SetOffset(Lerp(startPoint, endPoint, Eased(moveCurve, elapsed / moveDuration)));
            co_await NextFrame();
        }
        handImage->SetOffset(endPoint);
        // After the wait the hand jumps back to the start; it does not travel back.
        co_await RealSeconds(loopDelay);
    }
}

void AddPointingHand(Object& target, Vec2 from) {
    Breathe(AddImage(target, "Ring", "ring").Sized(230).CenteredAt(Anchor::Center).Colored(Theme::Get().trim), 1.12f);
    // The group shifts the whole movement by 30 on each axis, so for {1, -1} the hand starts at
    // {120, -180} from the target's middle.
    AddHand(AddGroup(target, "Tip").CenteredAt(Anchor::Center, from * 30), from);
}

void PointAtButton(Object& cover, Vec2 from) {
    const Theme& theme = Theme::Get();
    const BoxPaint outline{
        .top = Color::Clear, .radius = theme.radius * 1.7f, .borderWidth = 8, .borderColor = Lit(theme.trim, 0.6f)};
    // It does not block, so that taps still reach what lies beneath the outline.
    Breathe(AddBox(cover, "Outline", outline).Cover(-14).Blocking(false), 1.04f);
    // The anchor is a fraction of the cover, so the hand stays near the corner of a wide caption
    // as well as a narrow one.
    AddHand(AddGroup(cover, "Tip").CenteredAt(Anchor::Center + from * Vec2{0.45f, 0.25f}), from);
}

void PointAtRoundButton(Object& cover, Vec2 from) {
    const Theme& theme = Theme::Get();
    // The radius is clamped to half the side, which makes a circle of whatever size the cover takes.
    const BoxPaint ring{.top = Color::Clear, .radius = Infinity, .borderWidth = RingWidth, .borderColor = theme.trim};
    Breathe(AddBox(cover, "Ring", ring).Cover(-RingGap).Blocking(false), RingBreath);
    AddHand(AddGroup(cover, "Tip").CenteredAt(Anchor::Center, from * 30), from);
}

} // namespace orsk
