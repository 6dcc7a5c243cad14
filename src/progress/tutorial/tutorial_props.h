#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"
#include "engine/tween/ease.h"

// What a scene offers the tutorial's steps to show, hide and point with.

namespace orsk {

class Widget;

/// Objects that steps switch on and off by key.
class KeyedObjects {
public:
    /// Hides it. The first object of a key is the one that counts.
    void Add(const std::string& key, Object& target);

protected:
    /// False when there is no such key.
    bool Switch(std::string_view key, bool on) const;

    OrderedMap<std::string, Ref<Object>> lookup;
};

/// A level's tutorial pictures.
class InGameTutorialImageController final : public Singleton<InGameTutorialImageController>, public KeyedObjects {
public:
    void ShowImage(std::string_view key, bool show) const;
};

/// The main menu's tutorial pictures, of which one shows at a time.
class MetaTutorialImageController final : public Singleton<MetaTutorialImageController>, public KeyedObjects {
public:
    void ShowImage(std::string_view key, bool show) const;
    void HideAll() const;
};

/// A level's prompts and markers.
class TutorialWorldObjectController final : public Singleton<TutorialWorldObjectController>, public KeyedObjects {
public:
    void SetObjectState(std::string_view key, bool isActive) const;
};

/// Switches its object off when a key is published on the `EventBus`.
class TutorialSmartDeactivator final : public Component {
public:
    explicit TutorialSmartDeactivator(std::string key) : closeEventKey(std::move(key)) {}

private:
    void Enabled() override;
    void Disabled() override;

    std::string closeEventKey;
};

/// Moves a pointing hand from one point to another, over and over, also while the game is paused.
class TutorialHandAnimator final : public Component {
public:
    Ref<Widget> handImage;
    // Offsets of the hand from its anchor.
    Vec2 startPoint;
    Vec2 endPoint;
    float moveDuration = 1;
    float loopDelay = 0.5f;
    Ease moveCurve = Ease::InOutSine;

private:
    void Enabled() override { Run(Point()); }
    Routine Point();
};

/// A pulsing ring around the middle of `target`, and a hand that keeps pointing at it from the side of `from`.
void AddPointingHand(Object& target, Vec2 from = {1, -1});
/// The same for a button with a caption, which stays readable: an outline around `cover`, and the hand at a corner.
void PointAtButton(Object& cover, Vec2 from);
/// The same for a round button: a ring that hugs `cover`, thin enough to stay inside the screen and clear of the
/// controls beside it when the button stands at the HUD's margin.
void PointAtRoundButton(Object& cover, Vec2 from);

} // namespace orsk
