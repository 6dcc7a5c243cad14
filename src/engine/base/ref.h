#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace orsk {

namespace detail {
extern std::uint32_t* generations;
[[noreturn]] void EmptyRefUsed(const char* where);
} // namespace detail

/// Names one life of one `Referable`. Slots are reused, but each reuse has a new generation.
struct Ticket {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsValid() const { return detail::generations[slot] == generation; }
    bool operator==(const Ticket&) const = default;
};

/// Anything that a `Ref` can point at, or that can own an event handler. Main thread only.
class Referable {
public:
    Referable();
    /// A copy is a new identity: references to the original do not follow it.
    Referable(const Referable& /*other*/) : Referable() {}
    Referable& operator=(const Referable& /*other*/) { return *this; }
    virtual ~Referable();

    Ticket Identity() const { return ticket; }

protected:
    /// Makes every reference read as empty from now on, ahead of the destructor.
    void Retire();

private:
    Ticket ticket;
};

/// A checked, non-owning pointer that reads as empty once its target is destroyed.
///
/// It is trivially copyable and `T` may be incomplete, so a header needs only a forward declaration. `T` may also be
/// an interface that the target implements.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* pointer) : target(pointer), ticket(TicketOf(pointer)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& reference) : Ref(&reference) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), ticket(other.ticket) {}

    T* Get() const { return ticket.IsValid() ? target : nullptr; }
    /// Where the target was, even once it is gone: a key that keeps its order, never a way in.
    const void* Address() const { return target; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!ticket.IsValid()) [[unlikely]] {
            detail::EmptyRefUsed(__PRETTY_FUNCTION__);
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    template <class> friend class Ref;

    template <class U> static Ticket TicketOf(U* pointer) {
        const Referable* referable = nullptr;
        if constexpr (std::is_base_of_v<Referable, U>) {
            referable = pointer;
        } else {
            referable = dynamic_cast<const Referable*>(pointer);
        }
        return referable ? referable->Identity() : Ticket{};
    }

    T* target = nullptr;
    Ticket ticket;
};

template <class T> Ref(T&) -> Ref<T>;
template <class T> Ref(T*) -> Ref<T>;

} // namespace orsk
