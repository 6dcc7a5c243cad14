#pragma once

#include "engine/base/ordered_map.h"
#include "trial.h"

namespace orsk::balance {

/// The names in the content, read before the first child starts a game of its own.
struct Roster {
    std::vector<std::string> levels;
    std::vector<std::string> towers;
    std::vector<std::string> heroes;
    std::vector<std::string> spells;
};

/// Plays what a table needs, and prints it as Markdown.
using Table = void (*)(const Runner&, const Roster&);

/// By the name that the command line takes. bench/CMakeLists.txt runs each briefly, so a new one joins its list there.
const OrderedMap<std::string, Table>& Tables();

} // namespace orsk::balance
