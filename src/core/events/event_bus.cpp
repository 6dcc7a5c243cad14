/*
 * Keeps the listeners of each named notice in one table and remembers notices that came too early.
 * An entry without an Event marks such a waiting key; Listeners fills it in, which is why
 * Subscribe asks IsCached before it calls Listeners.
 */
#include "core/events/event_bus.h"

#include "engine/base/ordered_map.h"

#include <optional>

namespace orsk {

namespace {

/// A key has listeners from its first subscription on; one that has none yet is waiting to be delivered.
struct Keys {
    OrderedMap<std::string, std::optional<Event<>>> table;
};

auto& Table() { return PerRun<Keys>().table; }

} // namespace

Event<>* EventBus::FindListeners(std::string_view key) {
    std::optional<Event<>>* entry = Table().Find(key);
    return entry && *entry ? &**entry : nullptr;
}

bool EventBus::IsCached(std::string_view key) { return Table().Contains(key) && !FindListeners(key); }

Event<>& EventBus::Listeners(std::string_view key) {
    std::optional<Event<>>& entry = Table()[std::string(key)];
    return entry ? *entry : entry.emplace();
}

void EventBus::Unsubscribe(std::string_view key, const Referable& owner) {
    if (Event<>* listeners = FindListeners(key)) {
        listeners->RemoveAll(owner);
    }
}

// Indexing adds an empty entry for an unknown key, and that alone caches the notice. Three early
// calls still leave one entry, so the first listener hears it once.
void EventBus::Publish(std::string_view key) {
    if (const std::optional<Event<>>& listeners = Table()[std::string(key)]) {
        (*listeners)();
    }
}

void EventBus::ForceClearKey(std::string_view key) { Table().Remove(key); }

void EventBus::Clear() { Table().Clear(); }

} // namespace orsk
