#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace orsk {

template <class Signature> class Callback;

namespace detail {
template <class Kept> constexpr bool MayBeEmpty = std::is_pointer_v<Kept> || std::is_member_pointer_v<Kept>;
template <class Signature> constexpr bool MayBeEmpty<std::function<Signature>> = true;
} // namespace detail

/// A copyable function, like `std::function`, that keeps a closure of up to `Room` bytes inside itself, so that making
/// one allocates nothing. A closure that is larger (as one that holds another callback always is), more strictly
/// aligned than a pointer, or whose move may throw goes to the heap.
template <class Result, class... Args> class Callback<Result(Args...)> {
public:
    static constexpr std::size_t Room = 56;

    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Closure, class Kept = std::decay_t<Closure>>
        requires(!std::is_same_v<Kept, Callback> && std::is_invocable_r_v<Result, Kept&, Args...>)
    Callback(Closure&& closure) {
        if constexpr (detail::MayBeEmpty<Kept>) {
            if (!closure) {
                return;
            }
        }
        if constexpr (Inline<Kept>) {
            ::new (static_cast<void*>(room)) Kept(std::forward<Closure>(closure));
            kind = &InlineKind<Kept>;
        } else {
            HeapClosure<Kept>(room) = new Kept(std::forward<Closure>(closure));
            kind = &HeapKind<Kept>;
        }
    }

    Callback(const Callback& other) {
        if (other.kind) {
            other.kind->copy(other.room, room);
            kind = other.kind;
        }
    }
    Callback(Callback&& other) noexcept : kind(std::exchange(other.kind, nullptr)) {
        if (kind) {
            kind->move(other.room, room);
        }
    }
    Callback& operator=(const Callback& other) {
        if (this != &other) {
            *this = Callback(other);
        }
        return *this;
    }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            Reset();
            if ((kind = std::exchange(other.kind, nullptr))) {
                kind->move(other.room, room);
            }
        }
        return *this;
    }
    ~Callback() { Reset(); }

    explicit operator bool() const { return kind != nullptr; }

    /// Like a `std::function`, a const callback may still change what its closure holds.
    Result operator()(Args... args) const {
        if (!kind) [[unlikely]] {
            throw std::bad_function_call();
        }
        return kind->call(room, std::forward<Args>(args)...);
    }

private:
    /// What a kept closure can do. `move` leaves `from` destroyed.
    struct Kind {
        Result (*call)(std::byte* room, Args&&... args);
        void (*copy)(const std::byte* from, std::byte* to);
        void (*move)(std::byte* from, std::byte* to) noexcept;
        void (*destroy)(std::byte* room) noexcept;
    };

    template <class Kept>
    static constexpr bool Inline =
        sizeof(Kept) <= Room && alignof(Kept) <= alignof(void*) && std::is_nothrow_move_constructible_v<Kept>;

    // The room holds the closure itself, or a pointer to it on the heap.
    template <class Kept> static Kept& InlineClosure(std::byte* room) {
        return *std::launder(reinterpret_cast<Kept*>(room));
    }
    template <class Kept> static const Kept& InlineClosure(const std::byte* room) {
        return *std::launder(reinterpret_cast<const Kept*>(room));
    }
    template <class Kept> static Kept*& HeapClosure(std::byte* room) { return *reinterpret_cast<Kept**>(room); }
    template <class Kept> static const Kept* HeapClosure(const std::byte* room) {
        return *reinterpret_cast<Kept* const*>(room);
    }

    template <class Kept>
    static constexpr Kind InlineKind{
        [](std::byte* room, Args&&... args) -> Result {
            return std::invoke(InlineClosure<Kept>(room), std::forward<Args>(args)...);
        },
        [](const std::byte* from, std::byte* to) { ::new (static_cast<void*>(to)) Kept(InlineClosure<Kept>(from)); },
        [](std::byte* from, std::byte* to) noexcept {
            ::new (static_cast<void*>(to)) Kept(std::move(InlineClosure<Kept>(from)));
            InlineClosure<Kept>(from).~Kept();
        },
        [](std::byte* room) noexcept { InlineClosure<Kept>(room).~Kept(); },
    };

    template <class Kept>
    static constexpr Kind HeapKind{
        [](std::byte* room, Args&&... args) -> Result {
            return std::invoke(*HeapClosure<Kept>(room), std::forward<Args>(args)...);
        },
        [](const std::byte* from, std::byte* to) { HeapClosure<Kept>(to) = new Kept(*HeapClosure<Kept>(from)); },
        [](std::byte* from, std::byte* to) noexcept { HeapClosure<Kept>(to) = HeapClosure<Kept>(from); },
        [](std::byte* room) noexcept { delete HeapClosure<Kept>(room); },
    };

    void Reset() {
        if (const Kind* was = std::exchange(kind, nullptr)) {
            was->destroy(room);
        }
    }

    alignas(void*) mutable std::byte room[Room];
    const Kind* kind = nullptr;
};

} // namespace orsk
