#pragma once

#include "engine/base/per_run.h"
#include "engine/base/ref.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace orsk {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes every handler that `owner` added, closures included.
    void RemoveAll(const Referable& owner);
    void Clear();
    /// The number of handlers whose owners are alive.
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    using MethodBits = std::array<char, sizeof(void (Referable::*)())>;

    struct Handler {
        Ticket owner;
        void (*invoke)() = nullptr;
        void* target = nullptr;
        MethodBits method{};
        std::shared_ptr<void> closure;
    };
    using Handlers = std::vector<Handler>;

    template <class Method> static MethodBits BitsOf(Method method) {
        MethodBits bits{};
        std::memcpy(bits.data(), &method, sizeof method);
        return bits;
    }

    void Append(Handler handler);
    void RemoveLast(Ticket owner, const MethodBits& method);
    bool Holds(Ticket owner, const MethodBits& method) const;

    /// Shared with each raise under way and copied before a change, which makes a raise a free snapshot.
    std::shared_ptr<Handlers> handlers;

private:
    Handlers& Edit();
};

/// A list of handlers, called in subscription order.
///
/// Every handler has an owner and is dropped with it, so nothing needs to unsubscribe merely because it is being
/// destroyed. A handler may change the list or destroy the event while it runs. It takes all of the event's
/// arguments or none.
template <class... Args> class Event : public EventBase {
public:
    template <class Owner, class Class, class Method> void Add(Owner& owner, Method Class::* method) {
        const Invoke invoke = [](const Handler& handler, Args&... args) {
            Method Class::* bound = nullptr;
            std::memcpy(&bound, handler.method.data(), sizeof bound);
            Class* target = static_cast<Class*>(handler.target);
            if constexpr (requires { (target->*bound)(args...); }) {
                (target->*bound)(args...);
            } else {
                (target->*bound)();
            }
        };
        const Class* target = &owner;
        Append(
            {owner.Identity(), reinterpret_cast<void (*)()>(invoke), const_cast<Class*>(target), BitsOf(method), {}});
    }

    /// Adds a closure that is called for as long as `owner` lives.
    template <class Closure>
        requires(!std::is_member_pointer_v<Closure>)
    void Add(const Referable& owner, Closure closure) {
        const Invoke invoke = [](const Handler& handler, Args&... args) {
            Closure& call = *static_cast<Closure*>(handler.closure.get());
            if constexpr (std::is_invocable_v<Closure&, Args&...>) {
                call(args...);
            } else {
                call();
            }
        };
        Append({owner.Identity(),
                reinterpret_cast<void (*)()>(invoke),
                nullptr,
                {},
                std::make_shared<Closure>(std::move(closure))});
    }

    /// Adds the method unless the owner has already added it.
    template <class Owner, class Class, class Method> void AddOnce(Owner& owner, Method Class::* method) {
        if (!Holds(owner.Identity(), BitsOf(method))) {
            Add(owner, method);
        }
    }

    /// Removes the last equal subscription, if there is one.
    template <class Class, class Method> void Remove(const Referable& owner, Method Class::* method) {
        RemoveLast(owner.Identity(), BitsOf(method));
    }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Handlers> snapshot = handlers) {
            for (const Handler& handler : *snapshot) {
                if (handler.owner.IsValid()) {
                    reinterpret_cast<Invoke>(handler.invoke)(handler, args...);
                }
            }
        }
    }

private:
    using Invoke = void (*)(const Handler&, Args&...);
};

/// An event in static storage. It outlives scenes and is emptied when the application ends.
template <class... Args> class StaticEvent final : public Event<Args...>, Resettable {
    void Reset() override { this->Clear(); }
};

} // namespace orsk
