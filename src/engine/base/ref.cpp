#include "engine/base/ref.h"

#include "engine/base/census.h"
#include "engine/text/log.h"

#include <vector>

namespace orsk {
namespace {

// Slot 0 is never handed out, and its generation never matches the empty ticket.
std::uint32_t emptyTable[] = {1};

struct SlotTable {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: references in static storage may be read while the process exits.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

std::uint32_t* detail::generations = emptyTable;

void detail::EmptyRefUsed(const char* where) { Fatal("An empty reference was used in {0}", where); }

std::size_t Census::Referables() { return Slots().generations.size() - Slots().free.size() - 1; }

Referable::Referable() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        detail::generations = table.generations.data();
    }
    ticket = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Referable::~Referable() { Retire(); }

void Referable::Retire() {
    if (ticket.IsValid()) {
        ++detail::generations[ticket.slot];
        Slots().free.push_back(ticket.slot);
    }
}

} // namespace orsk
