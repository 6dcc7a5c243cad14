/*
 * Raises a named event when an animator state reaches a set share of its clip. The behaviour
 * listens to the animator on its object, re-arms when its state is entered, and passes the name to
 * the receiver beside it, which looks it up in its list. Without a receiver or a matching name
 * nothing is raised.
 */
#include "core/animation/animation_events.h"

#include "engine/animation/animator.h"

namespace orsk {

void AnimationEventReceiver::OnAnimationEventTriggered(std::string_view eventName) const {
    const auto found = std::ranges::find(animationEvents, eventName, &AnimationEvent::eventName);
    if (found != animationEvents.end()) {
        found->OnAnimationEvent();
    }
}

void AnimationEventStateMachineBehaviour::Created() {
    Animator& animator = *Get<Animator>();
    animator.OnStateEntered.Add(*this, &AnimationEventStateMachineBehaviour::OnStateEnter);
    animator.OnStateUpdated.Add(*this, &AnimationEventStateMachineBehaviour::OnStateUpdate);
}

void AnimationEventStateMachineBehaviour::OnStateEnter(const Clip& clip) {
    if (clip.name == state) {
        hasTriggered = false;
    }
}

void AnimationEventStateMachineBehaviour::OnStateUpdate(const Clip& clip, float normalizedTime) {
    // The time is not wrapped to one pass, so that a long frame cannot step over the moment.
    if (hasTriggered || clip.name != state || normalizedTime < triggerTime) {
        return;
    }
    // Set before the event goes out, so that a listener which causes another update cannot raise
    // it twice.
    hasTriggered = true;
    if (const auto* receiver = Get<AnimationEventReceiver>()) {
        receiver->OnAnimationEventTriggered(eventName);
    }
}

} // namespace orsk
