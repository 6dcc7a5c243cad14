#pragma once

#include <utility>

// Global state belongs to the running application and ends with it, so that one process can launch, quit and
// relaunch the game. Use these in place of mutable statics.

namespace orsk {

/// Base of a static that returns to its first value when the application ends.
class Resettable {
public:
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;

protected:
    Resettable();
    ~Resettable() = default;

private:
    friend void EndRun();
    virtual void Reset() = 0;

    Resettable* next;
};

/// A static value: `static inline Static<bool> locked{false};`
template <class T> class Static final : Resettable {
public:
    explicit Static(T first = {}) : initial(first), value(std::move(first)) {}

    Static& operator=(T other) {
        value = std::move(other);
        return *this;
    }
    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override { value = initial; }

    T initial;
    T value;
};

namespace detail {
template <class T> inline T* perRun = nullptr;
void AtEndOfRun(void (*release)());
} // namespace detail

/// The application's one `T`, made on first use. These are destroyed last made, first gone, after every object.
template <class T> T& PerRun() {
    if (!detail::perRun<T>) [[unlikely]] {
        detail::perRun<T> = new T;
        detail::AtEndOfRun([] {
            delete detail::perRun<T>;
            detail::perRun<T> = nullptr;
        });
    }
    return *detail::perRun<T>;
}

/// Destroys every `PerRun` instance and resets every static. The engine calls this as it shuts down.
void EndRun();

} // namespace orsk
