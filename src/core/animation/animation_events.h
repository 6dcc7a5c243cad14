#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace orsk {

/// One named moment of a clip, and what hears it.
struct AnimationEvent {
    std::string eventName;
    Event<> OnAnimationEvent;
};

/// Turns the named moments of the animator on its object into events.
class AnimationEventReceiver final : public Component {
public:
    std::vector<AnimationEvent> animationEvents;

    /// Raises the first event of that name, if there is one.
    void OnAnimationEventTriggered(std::string_view eventName) const;
};

/// Tells the receiver beside an animator of one moment of one state. Unlike a clip's own events it fires once each
/// time the state is entered, however often the clip loops.
class AnimationEventStateMachineBehaviour final : public Component {
public:
    /// The name of the state's clip.
    std::string state;
    std::string eventName;
    /// A share of one pass, from 0 to 1.
    float triggerTime = 0;

private:
    void Created() override;
    void OnStateEnter(const Clip& clip);
    void OnStateUpdate(const Clip& clip, float normalizedTime);

    bool hasTriggered = false;
};

} // namespace orsk
