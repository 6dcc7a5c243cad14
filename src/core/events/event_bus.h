#pragma once

#include "engine/base/event.h"

#include <string>
#include <string_view>

namespace orsk {

/// Notices by name, through which play tells the tutorial what has happened. It lasts the whole run.
///
/// A key published before anyone has ever listened to it is kept, and delivered once to its first listener.
class EventBus {
public:
    /// `handler` is a method of `owner`, or a closure that lasts as long as `owner`.
    template <class Owner, class Handler> static void Subscribe(std::string_view key, Owner& owner, Handler handler) {
        const bool cached = IsCached(key);
        Listeners(key).Add(owner, std::move(handler));
        if (cached) {
            Publish(key);
        }
    }
    /// Removes the last equal subscription.
    template <class Class, class Method>
    static void Unsubscribe(std::string_view key, const Referable& owner, Method Class::* method) {
        if (Event<>* listeners = FindListeners(key)) {
            listeners->Remove(owner, method);
        }
    }
    /// Removes all that `owner` subscribed to the key, closures included.
    static void Unsubscribe(std::string_view key, const Referable& owner);

    /// Once a key has had a listener, a notice that nobody hears is lost.
    static void Publish(std::string_view key);
    /// Makes the key as if it had never been used.
    static void ForceClearKey(std::string_view key);
    static void Clear();

private:
    static Event<>& Listeners(std::string_view key);
    static Event<>* FindListeners(std::string_view key);
    static bool IsCached(std::string_view key);
};

} // namespace orsk
