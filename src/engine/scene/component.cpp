/*
 * Connects components to the run's world and scheduler. Enabling, removal and waking set a flag
 * first and then tell the world. `Run` starts a routine only on an active object, while delayed
 * and repeating calls go through `RunWhileHidden`, which doesn't ask.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace orsk {
namespace {

// Taken by value, because the coroutine has to own the call beyond the wait.
Routine CallAfter(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

Routine CallRepeatedly(float firstDelay, float interval, std::function<void()> call) {
    // Counting from the last due time keeps delays from adding up. With an interval of 1 and a
    // call due at 5, one made at 5.3 is followed at 6; one made at 7.5 is followed by a single
    // late call, not by each one missed.
    for (double due = Time::PreciseNow() + firstDelay;; due = Max(due + interval, Time::PreciseNow())) {
        co_await Seconds(due - Time::PreciseNow());
        call();
    }
}

} // namespace

// `Object::receiving` has to point to the owning object before any component is constructed.
Component::Component() : object(*Object::receiving) {}

void Component::SetEnabled(bool on) {
    enabled = on;
    PerRun<World>().Reconcile(*this);
}

void Component::RemoveFromObject() {
    if (!std::exchange(doomed, true)) {
        PerRun<World>().Condemn(*this);
    }
}

RoutineHandle Component::Run(Routine routine) {
    RoutineHandle handle;
    Run(handle, std::move(routine));
    return handle;
}

void Component::Run(RoutineHandle& slot, Routine routine) {
    // The old routine ends even when the new one is refused.
    slot.Stop();
    if (object.IsActive() && !IsDoomed()) {
        PerRun<Scheduler>().Start(*this, std::move(routine), slot, false);
    }
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
    return RunWhileHidden(CallAfter(Seconds(seconds), std::move(call)));
}

RoutineHandle Component::AfterReal(float seconds, std::function<void()> call) {
    return RunWhileHidden(CallAfter(RealSeconds(seconds), std::move(call)));
}

RoutineHandle Component::Every(float interval, std::function<void()> call, float firstDelay) {
    return RunWhileHidden(CallRepeatedly(firstDelay, interval, std::move(call)));
}

RoutineHandle Component::RunWhileHidden(Routine routine) {
    RoutineHandle handle;
    PerRun<Scheduler>().Start(*this, std::move(routine), handle, true);
    return handle;
}

void Component::WakeLateUpdate() {
    if (!std::exchange(hasLateUpdate, true)) {
        PerRun<World>().Rejoin(*this);
    }
}

void Component::WatchPose() {
    // Each component is counted once, however often it asks.
    if (!std::exchange(watchesPose, true)) {
        ++object.poseWatchers;
    }
}

} // namespace orsk
