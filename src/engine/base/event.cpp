/*
 * Manages the handler lists behind events by copy on write. A raise shares the list while it runs,
 * so Edit copies a shared list before changing it and the raise goes on over the old one. Each
 * list also links itself into a global chain that the census walks; the chain has no lock, so
 * lists must not be made or destroyed on two threads at once.
 */
#include "engine/base/event.h"

#include "engine/base/census.h"

#include <algorithm>

namespace orsk {
namespace {

/// Every list of handlers alive, the snapshots held by raises under way included, for the census.
struct Listed {
    Listed() : next(first) {
        if (next) {
            next->previous = this;
        }
        first = this;
    }
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;
    virtual ~Listed() {
        (previous ? previous->next : first) = next;
        if (next) {
            next->previous = previous;
        }
    }
    virtual std::size_t Live() const = 0;

    static inline Listed* first = nullptr;
    Listed* previous = nullptr;
    Listed* next;
};

template <class List> struct Counted final : List, Listed {
    // Only the handlers are copied; the new list gets its own link in the chain.
    explicit Counted(const List& other) : List(other) {}
    std::size_t Live() const override {
        return std::ranges::count_if(*this, [](const auto& handler) { return handler.owner.IsValid(); });
    }
};

} // namespace

std::size_t Census::Handlers() {
    std::size_t count = 0;
    for (const Listed* list = Listed::first; list; list = list->next) {
        count += list->Live();
    }
    return count;
}

void EventBase::RemoveAll(const Referable& owner) {
    if (handlers) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == owner.Identity(); });
    }
}

void EventBase::Clear() {
    // A sole holder keeps its storage for reuse; otherwise the raise keeps the old list and this
    // event lets go of it.
    if (handlers.use_count() == 1) {
        handlers->clear();
    } else {
        handlers.reset();
    }
}

int EventBase::Count() const {
    if (!handlers) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(*handlers, [](const Handler& h) { return h.owner.IsValid(); }));
}

void EventBase::Append(Handler handler) {
    Handlers& list = Edit();
    // Dead owners are swept out here, so they do not pile up on an event that keeps gaining
    // handlers.
    std::erase_if(list, [](const Handler& other) { return !other.owner.IsValid(); });
    list.push_back(std::move(handler));
}

void EventBase::RemoveLast(Ticket owner, const MethodBits& method) {
    // Looking first avoids a needless copy and guarantees that the search below finds an entry to
    // erase.
    if (!Holds(owner, method)) {
        return;
    }
    Handlers& list = Edit();
    const auto last = std::find_if(list.rbegin(), list.rend(),
                                   [&](const Handler& h) { return h.owner == owner && h.method == method; });
    // A reverse iterator's base lies one past its element: for index 2, last.base() is index 3, so
    // one further step gives 2.
    list.erase(std::next(last).base());
}

bool EventBase::Holds(Ticket owner, const MethodBits& method) const {
    return handlers &&
           std::ranges::any_of(*handlers, [&](const Handler& h) { return h.owner == owner && h.method == method; });
}

EventBase::Handlers& EventBase::Edit() {
    if (!handlers) {
        // make_shared remembers the Counted type, so its destructor unlinks the list although the
        // pointer is to a plain vector.
        handlers = std::make_shared<Counted<Handlers>>(Handlers());
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<Counted<Handlers>>(*handlers);
    }
    return *handlers;
}

} // namespace orsk
