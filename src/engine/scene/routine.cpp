/*
 * Runs routines as coroutines, from their first step to the release of their frames. Start runs a
 * routine up to its first wait, which parks it with a wake condition. ResumeAfterUpdate then
 * resumes those that are due, while ResumeAtEndOfFrame serves the end-of-frame waits and is where
 * finished or stopped routines are destroyed. In a chain of awaits the outermost state holds
 * owner, wake and end for all.
 */
#include "engine/scene/routine.h"

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <sanitizer/asan_interface.h>

namespace orsk {
namespace {

using Kind = detail::Wake::Kind;
using State = Routine::promise_type;

/// Frame lengths are floats, so sixty frames of 1/60 s may add up to a hair under a second.
constexpr double TimeTolerance = 1e-6;

/// Recycles coroutine frames by size, so that starting a routine in a steady frame allocates nothing.
class FramePool {
public:
    ~FramePool() {
        for (const std::vector<void*>& frames : spare) {
            std::ranges::for_each(frames, [](void* frame) { ::operator delete(frame); });
        }
    }

    void* Take(std::size_t size) {
        std::vector<void*>& frames = SpareOf(size);
        if (frames.empty()) {
            // Rounded up so that a block fits any size of its list. A frame of 100 bytes belongs
            // to list 1, for 64 to 127 bytes, and gets 128.
            return ::operator new((size / Granule + 1) * Granule);
        }
        void* frame = frames.back();
        frames.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(frame, size);
        return frame;
    }

    void Return(void* frame, std::size_t size) {
        ASAN_POISON_MEMORY_REGION(frame, size);
        SpareOf(size).push_back(frame);
    }

private:
    static constexpr std::size_t Granule = 64;

    std::vector<void*>& SpareOf(std::size_t size) {
        spare.resize(Max(spare.size(), size / Granule + 1));
        return spare[size / Granule];
    }

    std::vector<std::vector<void*>> spare;
} framePool;

bool IsDue(const State& state) {
    if (state.parkedInFrame == Time::Frame()) {
        return false;
    }
    switch (state.wake.kind) {
    case Kind::Frame: return state.IsRunning();
    case Kind::GameTime: return Time::PreciseNow() >= state.wake.time && state.IsRunning();
    case Kind::RealTime: return Time::PreciseRealNow() >= state.wake.time && state.IsRunning();
    // The owner is checked first because the test may use it, and again afterwards because the
    // test may itself have ended the routine.
    case Kind::Condition: return state.IsRunning() && state.wake.test(state.wake.context) && state.IsRunning();
    case Kind::EndOfFrame: break;
    }
    return false;
}

} // namespace

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().caller = caller;
    frame.promise().outermost = caller.promise().outermost;
    // A chain that has been stopped goes no deeper. It stays suspended until the end of the frame,
    // when it is destroyed.
    return frame.promise().outermost->IsRunning() ? std::coroutine_handle<>(frame) : std::noop_coroutine();
}

std::coroutine_handle<> State::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    State& state = finished.promise();
    if (state.caller && state.outermost->IsRunning()) {
        return state.caller;
    }
    state.outermost->ended = true;
    return std::noop_coroutine();
}

void* State::operator new(std::size_t size) { return framePool.Take(size); }

void State::operator delete(void* memory, std::size_t size) { framePool.Return(memory, size); }

bool State::IsRunning() const {
    const Component* component = owner;
    // Ask this of the outermost state only, since Start gives no other an owner.
    return !ended && component && !component->IsDoomed() && (runsWhileHidden || component->routineEpoch == ownerEpoch);
}

void State::Park(Frame waiting, detail::Wake until) const {
    // If A awaits B and B waits, A's state records B's frame, and resuming A continues inside B.
    outermost->innermost = waiting;
    outermost->wake = until;
    outermost->parkedInFrame = Time::Frame();
}

Wait Seconds(double seconds) { return {{}, {Kind::GameTime, Time::PreciseNow() + seconds - TimeTolerance}}; }

Wait RealSeconds(double seconds) { return {{}, {Kind::RealTime, Time::PreciseRealNow() + seconds - TimeTolerance}}; }

void Scheduler::Start(Component& owner, Routine routine, RoutineHandle& handle, bool runsWhileHidden) {
    const Routine::Frame frame = std::exchange(routine.frame, {});
    State& state = frame.promise();
    state.owner = owner;
    state.ownerEpoch = owner.routineEpoch;
    state.runsWhileHidden = runsWhileHidden;
    // The handle is filled before the first resume, so the routine can already stop itself through
    // it.
    handle.state = state;
    routines.push_back(frame);
    frame.resume();
}

void Scheduler::ResumeAfterUpdate() {
    // Goes by index up to the old count, because a resumed routine may start others and so
    // reallocate the list.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (const State& state = routines[i].promise(); IsDue(state)) {
            state.innermost.resume();
        }
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    Snapshot<State> over;
    std::size_t kept = 0;
    // The list may grow while this runs; what is added waits for the next frame's end.
    for (std::size_t i = 0, count = routines.size(); i < routines.size(); ++i) {
        State& state = routines[i].promise();
        if (i < count && state.wake.kind == Kind::EndOfFrame && state.IsRunning()) {
            state.innermost.resume();
        }
        if (state.IsRunning()) {
            routines[kept++] = routines[i];
        } else {
            over.Add(state);
        }
    }
    routines.resize(kept);
    for (State& state : over) {
        // Destroyed only after the list is whole again, since destructors of a routine's locals
        // may start new ones. Routines it was awaiting go with it.
        Routine::Frame::from_promise(state).destroy();
    }
}

void Scheduler::Clear() {
    for (const Routine::Frame frame : std::exchange(routines, {})) {
        frame.destroy();
    }
}

} // namespace orsk
