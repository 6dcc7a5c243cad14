#pragma once

#include "engine/base/ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace orsk {

class Component;

namespace detail {

/// What a parked routine is waiting for.
struct Wake {
    enum class Kind : std::uint8_t { Frame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double time = 0;
    bool (*test)(void*) = nullptr;
    void* context = nullptr;
};

} // namespace detail

/// A resumable sequence, started with `Component::Run` or awaited by another routine.
///
/// A routine outlives the call that made it, so it takes its parameters by value, and a lambda with captures must
/// never be one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) {
            frame.destroy();
        }
    }

    // Awaiting a routine runs it in place, as a part of the awaiting one.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Frame started) : frame(started) {}

    Frame frame;
};

/// The state of a routine. The outermost one of a chain of awaits holds it for all of them.
struct Routine::promise_type final : Referable {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { std::terminate(); }

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    bool IsRunning() const;
    void Park(Frame waiting, detail::Wake until) const;

    promise_type* outermost = this;
    Frame caller;
    Frame innermost;
    Ref<Component> owner;
    std::uint32_t ownerEpoch = 0;
    bool ended = false;
    bool runsWhileHidden = false;
    std::int64_t parkedInFrame = 0;
    detail::Wake wake;
};

/// A wait of a routine; see the functions below.
struct [[nodiscard]] Wait : std::suspend_always {
    detail::Wake wake;

    void await_suspend(Routine::Frame waiting) const { waiting.promise().Park(waiting, wake); }
};

inline Wait NextFrame() { return {}; }
/// Resumes after this frame's destruction and layout.
inline Wait EndOfFrame() { return {{}, {detail::Wake::Kind::EndOfFrame}}; }
/// Game seconds, which stand still at speed 0. Any wait lasts at least a frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);

/// `co_await Until([this] { return ready; });` tests at once, then every frame.
template <class Condition> struct [[nodiscard]] Until {
    explicit Until(Condition test) : condition(std::move(test)) {}

    bool await_ready() { return condition(); }
    void await_suspend(Routine::Frame waiting) {
        const auto test = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        waiting.promise().Park(waiting, {detail::Wake::Kind::Condition, 0, test, this});
    }
    void await_resume() const {}

    Condition condition;
};

/// Refers to a started routine or a delayed call. It is true while that runs, and awaiting it waits for the end.
class RoutineHandle {
public:
    explicit operator bool() const { return state && state->IsRunning(); }

    /// Harmless when it is over. A routine that stops itself runs on to its next wait.
    void Stop() {
        if (state) {
            state->ended = true;
        }
    }

    auto operator co_await() const {
        return Until([handle = *this] { return !handle; });
    }

private:
    friend class Scheduler;
    Ref<Routine::promise_type> state;
};

} // namespace orsk
