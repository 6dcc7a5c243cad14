#include "engine/base/event.h"

#include "engine/base/census.h"

#include <algorithm>

namespace orsk {
namespace {

std::size_t handlerCount = 0;

/// A list that takes its handlers out of the count as it goes.
template <class List> struct Counted : List {
    explicit Counted(const List& other) : List(other) { handlerCount += this->size(); }
    ~Counted() { handlerCount -= this->size(); }
};

} // namespace

std::size_t Census::Handlers() { return handlerCount; }

void EventBase::RemoveAll(const Referable& owner) {
    if (handlers) {
        handlerCount -=
            std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == owner.Identity(); });
    }
}

void EventBase::Clear() {
    if (handlers.use_count() == 1) {
        handlerCount -= handlers->size();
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
    handlerCount -= std::erase_if(list, [](const Handler& other) { return !other.owner.IsValid(); });
    list.push_back(std::move(handler));
    ++handlerCount;
}

void EventBase::RemoveLast(Ticket owner, const MethodBits& method) {
    if (!Holds(owner, method)) {
        return;
    }
    Handlers& list = Edit();
    const auto last = std::find_if(list.rbegin(), list.rend(),
                                   [&](const Handler& h) { return h.owner == owner && h.method == method; });
    list.erase(std::next(last).base());
    --handlerCount;
}

bool EventBase::Holds(Ticket owner, const MethodBits& method) const {
    return handlers &&
           std::ranges::any_of(*handlers, [&](const Handler& h) { return h.owner == owner && h.method == method; });
}

EventBase::Handlers& EventBase::Edit() {
    if (!handlers) {
        handlers = std::make_shared<Counted<Handlers>>(Handlers());
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<Counted<Handlers>>(*handlers);
    }
    return *handlers;
}

} // namespace orsk
