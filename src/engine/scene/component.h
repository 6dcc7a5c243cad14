#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/text/log.h"
#include "engine/time/time.h"

#include <functional>

namespace orsk {

/// A piece of behaviour on an object. Make one with `Object::Add`, and override the hooks that it needs.
class Component : public Referable {
public:
    Component(const Component&) = delete;

    /// Valid from the constructor on.
    Object& object;

    Vec3 Position() const { return object.Position(); }
    template <class T> T* Get() const { return object.Get<T>(); }

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no updates, but its routines run on.
    void SetEnabled(bool on);
    /// Enabled, on an active object, and not doomed.
    bool IsActiveAndEnabled() const { return enabled && object.IsActive() && !IsDoomed(); }
    bool IsDoomed() const { return doomed || object.IsDoomed(); }
    /// Destroys this component alone, at the end of the frame.
    void RemoveFromObject();

    /// Runs the routine to its first wait. It ends with the object's deactivation, and never starts on a hidden one.
    RoutineHandle Run(Routine routine);
    /// Stops the routine in `slot` and puts the new one there *before* its first step, so the slot stays right when
    /// the routine ends at once or starts its own successor. Prefer this to assigning the result.
    void Run(RoutineHandle& slot, Routine routine);
    /// Spares delayed and repeating calls, and the routines of other components.
    void StopAllRoutines() { ++routineEpoch; }

    // Delayed and repeating calls go on while the object is hidden, and end with the component.
    RoutineHandle After(float seconds, std::function<void()> call);
    RoutineHandle AfterReal(float seconds, std::function<void()> call);
    RoutineHandle Every(float interval, std::function<void()> call, float firstDelay = 0);

protected:
    Component();

    /// Asks for `Moved`.
    void WatchPose();
    /// Called from its late update, takes the component off the list until `WakeLateUpdate`: for one that often has
    /// nothing to do, and knows when it has again.
    void SleepLateUpdate() { hasLateUpdate = false; }
    /// Safe at any time, and twice. A component woken in the middle of the late updates is next called in the next
    /// frame.
    void WakeLateUpdate();

private:
    friend class Object;
    friend class World;
    friend class Scheduler;
    friend class detail::ComponentCast;
    friend struct Routine::promise_type;

    /// Once, when the object is first active. All that wake together are created before any is enabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first update.
    virtual void Started() {}
    // The defaults take the component off the list, so only components that have an update are called.
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }
    virtual void Disabled() {}
    /// Only for a component that was created. References to it, and to all that dies with it, still work.
    virtual void Destroyed() {}
    /// The world pose has changed since it was last read. Only take note here: do not read it or change the scene.
    virtual void Moved() {}
    /// The object has been given a parent. Like the next hook, it also reaches hidden objects; only take note.
    virtual void Reparented(Keep /*kept*/) {}
    /// A child is leaving, changing its place in the order, or has been switched on or off.
    virtual void ChildrenChanged() {}
    /// Asked before `Created`. False destroys the object, and this component gets no hook at all.
    virtual bool Admit() { return true; }

    RoutineHandle RunWhileHidden(Routine routine);

    std::uint64_t serial = 0;
    std::uint32_t routineEpoch = 0;
    std::int32_t updateSlot = -1;
    std::int32_t lateUpdateSlot = -1;
    std::uint16_t kind = 0;
    bool enabled = true;
    bool held = false;
    bool created = false;
    bool live = false;
    bool awaitsStart = false;
    bool started = false;
    bool doomed = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    bool watchesPose = false;
};

} // namespace orsk
